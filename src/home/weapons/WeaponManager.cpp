#include "home/weapons/WeaponManager.h"

#include "core/MainData.h"

void WeaponManager::Describe(Schema<WeaponManager>& schema) {
  FIELDS(schema, weaponList, currentWeaponID, bulletSpeed, range, firerate, critChance, damage);
}

void WeaponManager::OnFirstFrame() {
  Data::GrowTo(Record().weapons, weaponList->weapon.size());
  Record().weapons.at(0).isUnlock = true;
  EquipWeapon(Activity().currentWeapon);
}

void WeaponManager::EquipWeapon(int weaponID) {
  if (!Record().weapons.at(weaponID).isUnlock) return;
  currentWeaponID = Activity().currentWeapon = weaponID;
  Record().Save();
  ReadEquippedValues();
}

void WeaponManager::ReadEquippedValues() {
  const Weapon& weapon = weaponList->weapon.at(currentWeaponID);
  bulletSpeed = weapon.bulletSpeed;
  range = weapon.range;
  firerate = weapon.firerate;
  critChance = weapon.critChance;
  damage = weapon.DamageAt(Record().weapons.at(currentWeaponID).level);
}
