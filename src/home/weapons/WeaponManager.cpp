/*
 * Keeps the saved weapon rows valid and carries out equipping, unlocking and upgrading. The row's
 * button leads to UnlockWeapon, which buys a locked weapon or hands an owned one to UpgradeWeapon.
 * Both check the silver, subtract it, change the saved row, equip the weapon and then let
 * ShowPurchase redraw the screen. UpgradeWeaponList::instance can still be null, so it is tested
 * before each use.
 */
#include "home/weapons/WeaponManager.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "core/utilities/NearestValid.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "home/weapons/UpgradeWeaponList.h"
#include "home/weapons/WeaponViewer.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

Data::_Weapon& Saved(int weaponID) { return Data::RowOf(Record().weapons, weaponID); }

void FinishUpgradeLesson() {
  if (!TutorialStep::IsThrough() || !TutorialStep::IsDue(TutorialStep::kUpgradeWeapon)) return;
  Log::Info("Finish Task 10");  // meant: step 10 of the tutorial, which the reports call Tutorial12
  Analytics::Send("Tutorial12_End");
  TutorialStep::MarkDone(TutorialStep::kUpgradeWeapon);
  Tutorials::instance->guide->Dismiss();
}

}  // namespace

void WeaponManager::Describe(Schema<WeaponManager>& schema) {
  FIELDS(schema, weaponList, currentIndex, currentWeaponID, bulletSpeed, range, firerate, critChance, damage);
}

void WeaponManager::OnFirstFrame() {
  Data::GrowTo(Record().weapons, weaponList->weapon.size());
  // Must precede MendSavedWeapons: its search for an unlocked weapon counts down and relies on
  // weapon 0 to stop it.
  Saved(0).isUnlock = true;
  MendSavedWeapons();
  Equip(Activity().currentWeapon);  // nobody chose it, so nothing is heard
}

void WeaponManager::MendSavedWeapons() const {
  const int count = static_cast<int>(weaponList->weapon.size());
  for (int id = 0; id < count; ++id) {
    // PriceOf indexes upgradeprice by the saved level, and at() throws on one past the end.
    MoveToNearestValid(Saved(id).level, 0, WeaponAt(id).maxUpgrade, "A saved weapon level");
  }

  int& equipped = Activity().currentWeapon;
  MoveToNearestValid(equipped, 0, count - 1, "The saved weapon");
  // The id is in range by now, so it can be used as an index. If 3 and 2 are locked and 1 is not,
  // a saved 3 steps down to 1.
  if (Saved(equipped).isUnlock) return;
  Log::Warning("The saved weapon {} is locked; using the best one before it", equipped);
  while (!Saved(equipped).isUnlock) --equipped;
}

void WeaponManager::EquipWeapon(int weaponID) {
  if (Saved(weaponID).isUnlock) AudioManager::instance->PlayUISound("Click");
  Equip(weaponID);
}

// A locked weapon changes only currentIndex; the equipped weapon and its values stay. The screen
// presents the weapon in both cases.
void WeaponManager::Equip(int weaponID) {
  if (Saved(weaponID).isUnlock) {
    currentWeaponID = Activity().currentWeapon = weaponID;
    // Also writes the unlock or the new level that a purchase has just set.
    Record().Save();
    ReadEquippedValues();
  } else {
    currentIndex = weaponID;
  }
  if (UpgradeWeaponList::instance) UpgradeWeaponList::instance->Present(weaponID);
}

void WeaponManager::UnlockWeapon(int weaponID) {
  if (Saved(weaponID).isUnlock) return UpgradeWeapon(weaponID);
  // Read while the weapon is still locked; afterwards PriceOf would answer with the upgrade price.
  const auto price = static_cast<float>(PriceOf(weaponID));
  if (!UIManager::CheckSilver(price)) return;

  AudioManager::instance->PlayUISound("Unlock");
  WeaponViewer::instance->UnlockWeapon();
  CurrencyManager::SubStractCurrency(Tag::Silver, price);
  // Set before EquipWeapon, which would otherwise only preview the weapon.
  Saved(weaponID).isUnlock = true;
  EquipWeapon(weaponID);
  ShowPurchase(weaponID);
}

void WeaponManager::UpgradeWeapon(int weaponID) {
  if (Saved(weaponID).level >= WeaponAt(weaponID).maxUpgrade) return ShowPurchase(weaponID);
  const int price = PriceOf(weaponID);
  if (!UIManager::CheckSilver(static_cast<float>(price))) return;
  // Tested before the level goes up, so only the first upgrade of weapon 0, from level 0 to 1, can
  // end the lesson.
  if (weaponID == 0 && Saved(0).level == 0) FinishUpgradeLesson();

  AudioManager::instance->PlayUISound("LevelUp");
  CurrencyManager::SubStractCurrency(Tag::Silver, static_cast<float>(price));
  Analytics::Send("Silver_Spent_UpgradeWeapon", {{"Type", weaponID}, {"Amount", price}});
  // Raised before EquipWeapon, so that ReadEquippedValues works out the damage at the new level.
  ++Saved(weaponID).level;
  EquipWeapon(weaponID);
  Analytics::Send(fmt::format("Weapon_Upgrade_{}", weaponID));
  ShowPurchase(weaponID);
}

void WeaponManager::ShowPurchase(int weaponID) const {
  const UpgradeWeaponList* screen = UpgradeWeaponList::instance;
  if (!screen) return;
  screen->IniCurrencies();
  screen->weaponTag.at(weaponID)->ShowOwned(WeaponAt(weaponID), Saved(weaponID).level, "MAXED");
  PriceCheck();
}

void WeaponManager::PriceCheck() const {
  const UpgradeWeaponList* screen = UpgradeWeaponList::instance;
  if (!screen) return;
  // Every row is checked again, since one purchase lowers the silver for them all.
  for (int id = 0; id < std::ssize(screen->weaponTag); ++id) {
    screen->weaponTag[id]->ShowAffordable(CurrencyManager::CanAfford(Tag::Silver, static_cast<float>(PriceOf(id))));
  }
}

// PriceCheck asks for maxed weapons too. At level maxUpgrade this reads the last required entry,
// which Weapon::Finish makes sure is there.
int WeaponManager::PriceOf(int weaponID) const {
  const Weapon& weapon = WeaponAt(weaponID);
  return Saved(weaponID).isUnlock ? weapon.upgradeprice.at(Saved(weaponID).level) : weapon.unlockPrice;
}

void WeaponManager::ReadEquippedValues() {
  const Weapon& weapon = WeaponAt(currentWeaponID);
  bulletSpeed = weapon.bulletSpeed;
  range = weapon.range;
  firerate = weapon.firerate;
  critChance = weapon.critChance;
  damage = weapon.DamageAt(Saved(currentWeaponID).level);
}

}  // namespace home
