/*
 * Registers the weapon components; UpgradeWeapon is registered together with its base VisitZone,
 * and only WeaponManager takes the lasting hook order.
 */
#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/weapons/UpgradeWeapon.h"
#include "home/weapons/UpgradeWeaponList.h"
#include "home/weapons/WeaponManager.h"
#include "home/weapons/WeaponViewer.h"

namespace home {

void RegisterWeapons() {
  Register<WeaponList>();
  Register<WeaponManager>(HookOrder::kLasting);
  Register<WeaponTag>();
  Register<UpgradeWeaponList>();
  Register<WeaponViewer>();
  Register<UpgradeWeapon, VisitZone>();
}

}  // namespace home
