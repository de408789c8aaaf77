/*
 * Opens the idle panel when the walker comes to rest, then refreshes its figures and prices.
 */
#include "home/idle/UpgradeIdle.h"

#include "home/idle/Idle.h"
#include "home/ui/UIManager.h"
#include "services/remote/Analytics.h"

namespace home {

void UpgradeIdle::Act() {
  UIManager::instance->ShowUIElement("Idle");
  Analytics::Send("Feature_Popup_Idle");
  Idle::instance->UpdateCureenciesText();
  Idle::instance->PriceCheck();
}

}  // namespace home
