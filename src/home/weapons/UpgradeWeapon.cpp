/*
 * Turns the viewer's models while the area is occupied, and films them from Act until Exit.
 */
#include "home/weapons/UpgradeWeapon.h"

#include "home/ui/UIManager.h"
#include "home/weapons/UpgradeWeaponList.h"
#include "home/weapons/WeaponManager.h"
#include "home/weapons/WeaponViewer.h"
#include "services/remote/Analytics.h"

namespace home {

void UpgradeWeapon::Trigger() {
  VisitZone::Trigger();
  WeaponViewer::instance->Spin(true);
}

void UpgradeWeapon::Exit() {
  VisitZone::Exit();
  weaponsViewCamera->SetActive(false);
  WeaponViewer::instance->Spin(false);
}

void UpgradeWeapon::Act() {
  // Comes first because UpgradeWeaponList::instance is null until the screen is first opened, and
  // IniCurrencies is called on it below without a check.
  UIManager::instance->ShowUIElement("UpgradeWeapons");
  Analytics::Send("Feature Popup_Popup Type_Weapon Upgrade");
  WeaponManager::instance->PriceCheck();
  UpgradeWeaponList::instance->IniCurrencies();
  weaponsViewCamera->SetActive(true);
}

}  // namespace home
