/*
 * Declares a row that keeps no weapon id and reads no saved record: the caller passes in the
 * weapon and its level.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/weapons/WeaponList.h"

namespace home {

// One row of the weapon screen.
class WeaponTag : public Component {
 public:
  static void Describe(Schema<WeaponTag>& schema);

  // These are const because they change the widgets and no field of the row.
  void ShowLocked(const Weapon& weapon, int level) const;
  // The label replaces the price once level reaches maxUpgrade.
  void ShowOwned(const Weapon& weapon, int level, std::string_view maxedLabel) const;
  void ShowEquipped(bool equipped) const;
  void ShowAffordable(bool affordable) const;

  Ref<Image> weaponIcon, EquipImage, UpgradeImage;
  Ref<Object> LockOverlay, SelectedOutline, arrow;
  Ref<Button> UnlockUpgradeBttn, EquipBttn;
  Ref<Text> WeaponName, upgradePrice, WeaponDamage, NextWeaponDamage;

 private:
  void ShowMaxed(std::string_view label) const;
};

}  // namespace home
