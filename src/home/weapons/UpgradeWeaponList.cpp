/*
 * Fills the weapon screen from the catalogue and the saved record. Rows are filled once, on the
 * first frame, when their buttons are also wired to WeaponManager. Later changes come back from
 * WeaponManager through Present, IniCurrencies and the rows' own methods.
 */
#include "home/weapons/UpgradeWeaponList.h"

#include "core/MainData.h"
#include "home/ui/Amounts.h"
#include "home/weapons/WeaponManager.h"
#include "home/weapons/WeaponViewer.h"
#include "services/remote/Analytics.h"

namespace home {

void UpgradeWeaponList::Describe(Schema<UpgradeWeaponList>& schema) {
  FIELDS(schema, weaponTag, gemText, silverText, weaponName, weaponDamage);
}

void UpgradeWeaponList::OnEnable() {
  Analytics::Send("Feature_Popup_Weapon_Upgrade");
  UpdateWeaponText();
}

void UpgradeWeaponList::OnFirstFrame() {
  IniCurrencies();
  for (int id = 0; id < std::ssize(weaponTag); ++id) FillRow(id);
}

void UpgradeWeaponList::FillRow(int weaponID) {
  const Weapon& weapon = WeaponManager::instance->WeaponAt(weaponID);
  const WeaponTag& row = *weaponTag[weaponID];
  row.WeaponName->text = weapon.name;
  row.weaponIcon->sprite = weapon.weaponIcon;
  // One button serves both purposes: UnlockWeapon buys a locked weapon and upgrades an owned one.
  // The id is captured by value because the handler runs long after this call.
  row.UnlockUpgradeBttn->onClick.Add(this, [weaponID] { WeaponManager::instance->UnlockWeapon(weaponID); });
  row.EquipBttn->onClick.Add(this, [weaponID] { WeaponManager::instance->EquipWeapon(weaponID); });

  const Data::_Weapon saved = Data::RowOf(Record().weapons, weaponID);
  if (saved.isUnlock) {
    row.ShowOwned(weapon, saved.level, "Maxed");
  } else {
    row.ShowLocked(weapon, saved.level);
  }
}

void UpgradeWeaponList::IniCurrencies() const { ShowCrystalAndSilver(*gemText, *silverText); }

// The weapon shown need not be the equipped one. With 1 equipped, previewing a locked 3 puts 3 in
// the header and the viewer while the mark stays on row 1.
void UpgradeWeaponList::Present(int weaponID) const {
  const Weapon& weapon = WeaponManager::instance->WeaponAt(weaponID);
  const float damagePerSecond = weapon.DamagePerSecondAt(Data::RowOf(Record().weapons, weaponID).level);
  weaponName->text = weapon.name;
  weaponDamage->text = "<size=100%>" + FormatDamage(damagePerSecond) + "<size=80%> DPS";
  WeaponViewer::instance->ShowOnly(weaponID);
  for (int id = 0; id < std::ssize(weaponTag); ++id) weaponTag[id]->ShowEquipped(id == Activity().currentWeapon);
}

void UpgradeWeaponList::UpdateWeaponText() const { Present(Activity().currentWeapon); }

}  // namespace home
