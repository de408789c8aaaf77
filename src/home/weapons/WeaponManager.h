#pragma once

#include "home/weapons/WeaponList.h"

namespace home {

// Owns the weapons' saved state and the values of the equipped one, which the combat player copies. It sells unlocks
// and upgrades, and keeps the weapon screen up to date.
class WeaponManager : public Component {
 public:
  static inline Ref<WeaponManager> instance;

  static void Describe(Schema<WeaponManager>& schema);
  void OnCreate() override { KeepFirstForGood(instance, this); }
  void OnFirstFrame() override;

  // A locked weapon is only previewed.
  void EquipWeapon(int weaponID);

  // An unlocked weapon is upgraded.
  void UnlockWeapon(int weaponID);

  // Colours the weapon screen's prices.
  void PriceCheck() const;

  const Weapon& WeaponAt(int weaponID) const { return weaponList->weapon.at(weaponID); }
  int PriceOf(int weaponID) const;  // of its unlock, or else of its next upgrade

  Ref<WeaponList> weaponList;
  int currentIndex = 0;  // the locked weapon last previewed
  int currentWeaponID = 0;
  float bulletSpeed = 0;
  int range = 0;
  float firerate = 1;
  float critChance = 0;
  int damage = 0;

 private:
  void MendSavedWeapons() const;
  void Equip(int weaponID);  // EquipWeapon without its click
  void UpgradeWeapon(int weaponID);
  void ShowPurchase(int weaponID) const;
  void ReadEquippedValues();
};

}  // namespace home
