#pragma once

#include "home/weapons/WeaponList.h"

// Owns the weapons' saved state, and the values of the equipped one that the combat player copies.
class WeaponManager : public Component {
 public:
  static inline Ref<WeaponManager> instance;

  static void Describe(Schema<WeaponManager>& schema);
  void OnCreate() override { KeepFirstForGood(instance, this); }
  void OnFirstFrame() override;

  void EquipWeapon(int weaponID);

  Ref<WeaponList> weaponList;
  int currentWeaponID = 0;
  float bulletSpeed = 0;
  int range = 0;
  float firerate = 1;
  float critChance = 0;
  int damage = 0;

 private:
  void ReadEquippedValues();
};
