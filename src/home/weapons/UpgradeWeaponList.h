#pragma once

#include "home/weapons/WeaponTag.h"

namespace home {

// The weapon screen.
class UpgradeWeaponList : public Component {
 public:
  static inline Ref<UpgradeWeaponList> instance;  // null until the screen is first opened

  static void Describe(Schema<UpgradeWeaponList>& schema);
  void OnCreate() override { KeepFirstInScene(instance, this); }
  void OnEnable() override;
  void OnFirstFrame() override;

  void IniCurrencies() const;

  // Puts that weapon in the header and the viewer, and marks the row of the equipped one.
  void Present(int weaponID) const;
  void UpdateWeaponText() const;

  std::vector<Ref<WeaponTag>> weaponTag;  // by weapon id
  Ref<Text> gemText, silverText;
  Ref<Text> weaponName, weaponDamage;

 private:
  void FillRow(int weaponID);
};

}  // namespace home
