#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/weapons/WeaponManager.h"

void RegisterWeapons() {
  Register<WeaponList>();
  Register<WeaponManager>(HookOrder::kLasting);
}
