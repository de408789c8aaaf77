/*
 * Registers the home interface's components with the engine; the two managers are given the scene
 * hook order and the rest keep the default one.
 */
#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/ui/BattleReport.h"
#include "home/ui/ClaimRewardIcon.h"
#include "home/ui/FloatingText.h"
#include "home/ui/Indicator.h"
#include "home/ui/OffScreenMarker.h"
#include "home/ui/StickHint.h"
#include "home/ui/UIManager.h"
#include "home/ui/UIPositionManager.h"

namespace home {

void RegisterHomeUi() {
  Register<UIManager>(HookOrder::kScene);
  Register<UIPositionManager>(HookOrder::kScene);
  Register<BattleReport>();
  Register<ClaimRewardIcon>();
  Register<FloatingText>();
  Register<Indicator>();
  Register<OffScreenMarker>();
  Register<StickHint>();
}

}  // namespace home
