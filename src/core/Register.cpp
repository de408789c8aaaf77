/*
 * Makes this folder's components known to the engine, the shared services with the framework hook
 * order and the rest with the default one.
 */
#include "core/Register.h"

#include "core/HookOrder.h"
#include "core/LoadScene.h"
#include "core/Observer.h"
#include "core/pools/ObjectPooling.h"
#include "core/pools/Pooling.h"
#include "core/pools/ResourcesManager.h"
#include "core/sound/AudioManager.h"
#include "core/sound/Setting.h"
#include "core/sound/SettingButton.h"
#include "core/sound/SoundManager.h"
#include "core/ui/AlphaButton.h"
#include "core/ui/ButtonMovement.h"
#include "core/utilities/CSV.h"

namespace core {

void RegisterCore() {
  // The six registered with kFramework each publish a static reference to themselves in OnCreate,
  // through which other code reaches them, as Setting does with AudioManager.
  Register<Observer>(HookOrder::kFramework);
  Register<Pooling>(HookOrder::kFramework);
  Register<ObjectPooling>(HookOrder::kFramework);
  Register<ResourcesManager>(HookOrder::kFramework);
  Register<AudioManager>(HookOrder::kFramework);
  Register<Halvik::Common::SoundManager>(HookOrder::kFramework);
  Register<Setting>();
  Register<SettingButton>();
  Register<LoadScene>();
  Register<CSV>();
  Register<AlphaButton>();
  Register<ButtonMovement>();
}

}  // namespace core
