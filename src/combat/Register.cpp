/*
 * Registers the component types of the combat scene with the engine, group by group. A type may be
 * given a parent, and a few get a hook order other than the default. Where a parent is registered
 * here, it comes before the types that name it; keep that order when adding one. Apart from the
 * registrations, one checking function is handed to the asset bundle loader.
 */
#include "combat/Register.h"

#include "combat/boosters/Booster.h"
#include "combat/boosters/BoosterManager.h"
#include "combat/map/ChestZone.h"
#include "combat/map/DoorSystem.h"
#include "combat/map/EnemySpawnZone.h"
#include "combat/map/Map.h"
#include "combat/pickups/Currency.h"
#include "combat/player/PlayerCombat.h"
#include "combat/shots/Bullet.h"
#include "combat/shots/Bullet_Enemy.h"
#include "combat/shots/Bullet_Explode_Golem.h"
#include "combat/shots/VFX_ArrowHitEnemy.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/stage/CountEffectZoomCamera.h"
#include "combat/stage/Followers.h"
#include "combat/stage/StageRules.h"
#include "combat/traps/FireTrap.h"
#include "combat/traps/PosionTrap.h"
#include "combat/traps/SlowTrap.h"
#include "combat/ui/CS_BeginCombatScene.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "combat/ui/DamageText.h"
#include "core/HookOrder.h"
#include "services/catalogue/AssetBundleLoading.h"

namespace combat {

namespace {

void RegisterStage() {
  Register<CombatScene_GameManager>(HookOrder::kScene);
  Register<CountEffectZoomCamera>();
  // The two followers and the centre point share the late order, while FollowerController and the
  // player keep the default.
  Register<LightFollowPlayer>(HookOrder::kLate);
  Register<CircleLineFollowPlayer>(HookOrder::kLate);
  Register<Centerpoint>(HookOrder::kLate);
  Register<FollowerController>();
  // Player is not registered in this file, so its own registration has to come from elsewhere; the
  // game registers home before combat.
  Register<PlayerCombat, Player>();
  Register<WeaponCombat>();
  Register<WeaponAnim>();
  // Gives the loader the stage rules' check through a static member, so the loader's code need not
  // name combat. There is one such slot, and a later assignment would replace this one.
  AssetBundleLoading::CheckDocument = StageRules::CheckDocument;
}

void RegisterMap() {
  Register<Map>(HookOrder::kScene);
  Register<SafeZone>();
  Register<BossZone>();
  Register<EnemySpawnZone>();
  Register<WaitingZone>();
  Register<ChestZone, WaitingZone>();
  Register<DoorSystem, WaitingZone>();
  // Unlike DoorSystem, this and the wall are registered without WaitingZone as parent.
  Register<DoorSystem_Unlock>();
  Register<DoorSystem_Wall>();
}

void RegisterTraps() {
  Register<Trap>();
  // A middle layer: the fire and poison traps hang below it, while SlowTrap hangs directly below
  // Trap.
  Register<HurtingTrap, Trap>();
  Register<FireTrap, HurtingTrap>();
  Register<PosionTrap, HurtingTrap>();
  Register<SlowTrap, Trap>();
}

void RegisterPickups() {
  Register<Currency>();
  Register<EssencesCurrency, Currency>();
  Register<RunesCurrency, Currency>();
  Register<BoosterManager>(HookOrder::kScene);
  Register<Booster>();
  Register<HealthBooster, Booster>();
  Register<LightTimeBooster, Booster>();
  Register<SpeedBooster, Booster>();
}

void RegisterShots() {
  Register<Shot>();
  Register<Bullet, Shot>();
  Register<Bullet_Enemy, Shot>();
  Register<Bullet_Enemy_Normal, Bullet_Enemy>();
  // Registered without a parent, so despite its name it is not tied to Shot or Bullet here.
  Register<Bullet_Explode_Golem>();
  Register<VFX_ArrowHitEnemy>();
}

void RegisterScreens() {
  Register<CombatScene_UIManager>(HookOrder::kScene);
  Register<BasePanel>();
  Register<CS_GameplayPanel, BasePanel>();
  Register<BasePopUp>();
  Register<CS_PopupLoading, BasePopUp>();
  Register<CS_BeginCombatScene, BasePopUp>();
  // Parent of the death, out-of-light and win popups, so it must stay ahead of them.
  Register<EndTitle, BasePopUp>();
  Register<CS_PopupDeath, EndTitle>();
  Register<CS_PopupOutOfLight, EndTitle>();
  Register<CS_PopupWin, EndTitle>();
  // Likewise the parent of the settings and chest reward popups.
  Register<PausingPopUp, BasePopUp>();
  Register<CS_PopupSetting, PausingPopUp>();
  Register<CS_PopupRewardChest, PausingPopUp>();
  Register<ButtonSetting>();
  Register<CurrencyItemUI>();
  Register<DamageText>();
  // Late, like the followers of the stage, whereas the other screen parts use the scene order or
  // the default.
  Register<HealthBar>(HookOrder::kLate);
  Register<OpenChest>(HookOrder::kLate);
}

}  // namespace

void RegisterCombat() {
  RegisterStage();
  RegisterMap();
  RegisterTraps();
  RegisterPickups();
  RegisterShots();
  RegisterScreens();
}

}  // namespace combat
