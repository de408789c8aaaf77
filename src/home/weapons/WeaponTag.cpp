/*
 * Writes a weapon's prices, damage and state into the widgets of its row. ShowLocked and ShowOwned
 * set the texts, and ShowOwned hands over to ShowMaxed once no upgrade is left. ShowEquipped and
 * ShowAffordable change only the look and can be called again whenever the state changes.
 */
#include "home/weapons/WeaponTag.h"

#include "home/ui/Amounts.h"

namespace home {

namespace {

constexpr Color kDimmed{200 / 255.0f};
constexpr float kMaxedLabelSize = 50;

std::string WithUnit(const std::string& damagePerSecond) { return "<size=100%>" + damagePerSecond + "<size=50%>DPS"; }

// Or 1.3 shots of 700 would read 909.99994.
float ToHundredths(float value) { return static_cast<float>(std::round(value * 100.0) / 100); }

}  // namespace

void WeaponTag::Describe(Schema<WeaponTag>& schema) {
  FIELDS(schema, weaponIcon, LockOverlay, SelectedOutline, arrow, UnlockUpgradeBttn, EquipBttn, EquipImage,
         UpgradeImage, WeaponName, upgradePrice, WeaponDamage, NextWeaponDamage);
}

// LockOverlay is left as the scene has it; only ShowOwned changes it, by switching it off.
void WeaponTag::ShowLocked(const Weapon& weapon, int level) const {
  upgradePrice->text = FormatPrice(static_cast<float>(weapon.unlockPrice));
  WeaponDamage->text = WithUnit(FormatShortest(ToHundredths(weapon.DamagePerSecondAt(level))));
  NextWeaponDamage->text = "???";
}

void WeaponTag::ShowOwned(const Weapon& weapon, int level, std::string_view maxedLabel) const {
  LockOverlay->SetActive(false);
  WeaponDamage->text = WithUnit(FormatDamage(weapon.DamagePerSecondAt(level)));
  // Returns before the price and the next level are read. Below the maximum, 2 shots a second with
  // damage 10 and 5 per upgrade show 30 DPS at level 1 and 40 as the next.
  if (level >= weapon.maxUpgrade) return ShowMaxed(maxedLabel);

  const int price = weapon.upgradeprice.at(level);
  upgradePrice->text = price <= 0 ? "FREE" : FormatPrice(static_cast<float>(price));
  NextWeaponDamage->text = WithUnit(FormatDamage(weapon.DamagePerSecondAt(level + 1)));
}

// One way: no method of the row switches the arrow, the next damage or the button back on.
void WeaponTag::ShowMaxed(std::string_view label) const {
  arrow->SetActive(false);
  NextWeaponDamage->Owner().SetActive(false);
  WeaponDamage->color = kMaxedGreen;
  upgradePrice->text = label;
  upgradePrice->size = kMaxedLabelSize;
  UpgradeImage->SetEnabled(false);
  UnlockUpgradeBttn->interactable = false;
  UnlockUpgradeBttn->SetEnabled(false);
}

void WeaponTag::ShowEquipped(bool equipped) const {
  EquipImage->color = equipped ? kWhite : kDimmed;
  SelectedOutline->SetActive(equipped);
}

void WeaponTag::ShowAffordable(bool affordable) const { TintPrice(*upgradePrice, *UpgradeImage, affordable); }

}  // namespace home
