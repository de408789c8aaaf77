/*
 * Runs the hunter through a stage: it sets his stats and weapon, then moves him each frame, keeps
 * one target and shoots at it. Detect settles closestEnemy, which facing, aiming and firing read
 * and which may be null in each of them. AimAndAttack starts the animation, and Fire makes the
 * bullet in a separate call. Dead and BackToHome both lead to EndInDefeat, which closes the stage.
 * While the tutorial is unfinished, stats, weapon and death take branches of their own.
 */
#include "combat/player/PlayerCombat.h"

#include "combat/boosters/BoosterManager.h"
#include "combat/map/Map.h"
#include "combat/shots/Bullet.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/stage/Followers.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "combat/ui/DamageText.h"
#include "core/Observer.h"
#include "core/pools/ObjectPooling.h"
#include "enemies/Target.h"
#include "engine/physics/Body.h"
#include "home/wallet/CurrencyManager.h"
#include "home/weapons/WeaponManager.h"
#include "services/remote/Analytics.h"

namespace combat {

namespace {

// In the tutorial stage, which comes before the home world and its managers, he is at the height of his powers.
namespace tutorial {
constexpr float kLight = 1000;
constexpr float kSpeed = 10;
constexpr float kHealth = 1000;
constexpr float kBulletSpeed = 4;
constexpr float kAttack = 500;
constexpr float kRange = 7;
constexpr float kCritChance = 0.5f;
constexpr std::string_view kWeapon = "blunderbuss";  // the last of the weapon list

constexpr float kGunTossSeconds = 0.5f;
constexpr Vec3 kGunFling{2, 0, 2};     // or it would come to rest inside him
constexpr Vec3 kGunSpin{0, 110, 120};  // degrees a second
constexpr float kLampDropSeconds = 0.5f;
constexpr float kDeathSeconds = 4;
constexpr int kCloseUpPriority = 10;
}  // namespace tutorial

constexpr float kRangeObjectRadius = 4.3f;
constexpr int kRangeCircleSteps = 100;
constexpr float kBulletSpeedUnit = 10;  // units a second
constexpr float kCritFactor = 2;
constexpr float kTurnToTargetRate = 20;  // share of the way, a second
constexpr Vec3 kHealthBarOffset{0, 0, -1.5f};
constexpr Vec3 kChestBarOffset{0, 5, 0};
constexpr float kDeathPopupSeconds = 2;

// Reads the flag afresh on each call, so the answer changes within the stage once DieInTutorial
// has set it.
bool InTutorial() { return !Activity().isFinishTutorialGamePlay; }

// Aims at the middle of the box; a target without one is aimed at by its position.
Vec3 AimPointOn(const Object& target) {
  const BoxCollider* box = target.Get<BoxCollider>();
  return box ? box->WorldCenter() : target.Position();
}

}  // namespace

void PlayerCombat::Describe(Schema<PlayerCombat>& schema) {
  FIELDS(schema, Enemy, rangeObject, lineCircle, transWeaponRightHand, transWeaponLeftHand, weaponRightHand,
         weaponLeftHand, aimpoint, RigAim, RigAimLongGun, WeaponCombatList, HealthBar, HealthBarPos, ChestBar, ChestPos,
         BoosterAura, timeBetween2Hit, currentTimeBetween2Hit, currentTimeAttack, maxHp, bulletSpeed, critchance,
         isRightHand);
  METHODS(schema, AttackRightHand, AttackLeftHand, CheckAttackAnim, EndDeathAnim, SoundStepFX);
}

// --- Setting out ---

void PlayerCombat::OnFirstFrame() {
  canMove = true;
  InitializePlayerStat();
  Subscribe();
  TakeUpWeapon();
  rangeObject->SetActive(true);
  // Needs the attackRange that TakeUpWeapon sets. A range of 7 scales the object by 7 / 4.3, about
  // 1.63.
  rangeObject->SetLocalScale(attackRange / kRangeObjectRadius);
  Stage().SetLightDuration(lightDuration);
  // What he sets out with is his maximum. It has to be known before Init below asks for it as the
  // base of health boosters.
  maxHp = currentHp;
  // Comes last because Init copies attack, speed and maximum health; a stat set afterwards would
  // be missing from the bases.
  BoosterManager::Instance->Init();
}

void PlayerCombat::InitializePlayerStat() {
  if (!InTutorial()) return Player::InitializePlayerStat();
  // Attack, range and the other weapon values follow in TakeUpWeapon.
  lightDuration = tutorial::kLight;
  speed = tutorial::kSpeed;
  currentHp = tutorial::kHealth;
}

void PlayerCombat::Subscribe() {
  Observer& bus = *Observer::Instance;
  // Chests and doors share one bar, so the same two handlers serve both.
  bus.AddObserver(EventName::PlayerInChestZone, this, &PlayerCombat::ShowOpening);
  bus.AddObserver(EventName::PlayerOutChestZone, this, &PlayerCombat::HideOpening);
  bus.AddObserver(EventName::ReturnBase, this, &PlayerCombat::ReturnBase);
  bus.AddObserver(EventName::LoadMapDone, this, &PlayerCombat::LoadMapDone);
  bus.AddObserver(EventName::PlayerInDoorSystem, this, &PlayerCombat::ShowOpening);
  bus.AddObserver(EventName::PlayerOutDoorSystem, this, &PlayerCombat::HideOpening);
}

void PlayerCombat::TakeUpWeapon() {
  if (InTutorial()) {
    bulletSpeed = tutorial::kBulletSpeed;
    attack = tutorial::kAttack;
    // attackSpeed is the wait between attacks in seconds. At 0 he can attack in every frame in
    // which he faces his target.
    attackSpeed = 0;
    critchance = tutorial::kCritChance;
    SetRange(tutorial::kRange);
    ShowWeaponModels(tutorial::kWeapon);
  } else {
    const WeaponManager& weapon = *WeaponManager::instance;
    bulletSpeed = weapon.bulletSpeed;
    attack = static_cast<float>(weapon.damage);
    // Turns attacks a second into seconds between attacks: 2.5 becomes 0.4.
    attackSpeed = 1 / weapon.firerate;
    critchance = weapon.critChance;
    SetRange(static_cast<float>(weapon.range));
    // The ID is checked against both ends of the list before WeaponAt looks it up.
    const bool listed = weapon.currentWeaponID >= 0 && weapon.currentWeaponID < std::ssize(weapon.weaponList->weapon);
    ShowWeaponModels(listed ? weapon.WeaponAt(weapon.currentWeaponID).id : "");
  }
}

void PlayerCombat::SetRange(float range) {
  attackRange = range;
  lineCircle->points.clear();
  // The steps 0 to 100 make 101 points, 3.6 degrees apart; the last, at 360, lies on the first and
  // closes the circle.
  for (int step = 0; step <= kRangeCircleSteps; ++step) {
    lineCircle->points.push_back(AroundY(360.0f * static_cast<float>(step) / kRangeCircleSteps) * kForward * range);
  }
}

// Each model names the weapon of the weapon list that it belongs to.
void PlayerCombat::ShowWeaponModels(std::string_view weaponId) {
  for (const Ref<WeaponCombat>& model : WeaponCombatList) model->Owner().SetActive(false);
  transWeaponRightHand->SetActive(false);
  transWeaponLeftHand->SetActive(false);

  // Doesn't stop at the first match, since a pair has a model for each hand. weaponRightHand and
  // weaponLeftHand aren't cleared, so the active state of the two hand objects tells which hands
  // are armed.
  for (const Ref<WeaponCombat>& model : WeaponCombatList) {
    if (model->weapon != weaponId) continue;
    const bool right = model->hand == Hand::right;
    model->Owner().SetActive(true);
    (right ? transWeaponRightHand : transWeaponLeftHand)->SetActive(true);
    (right ? weaponRightHand : weaponLeftHand) = model;
  }
}

// The same point at which SafeZone sets him down in its OnCreate.
void PlayerCombat::LoadMapDone() { Owner().SetPosition(Stage().currentMap->safeZone->centerPoint); }

// --- Choosing a target ---

void PlayerCombat::Detect(const Vec3& position, float radius, LayerMask layers) {
  Player::Detect(position, radius, layers);
  // A target that still qualifies is kept even if another comes nearer. A lost one is just cleared
  // here, and the next call looks for a new one.
  if (!closestEnemy) {
    closestEnemy = ChooseTarget();
  } else if (!KeepsTarget()) {
    closestEnemy = nullptr;
  }
}

// He keeps a target that is alive, still has its collider among those detected, and passes the
// stage's test. Going by its use here and in ChooseTarget, a true result from Invisible speaks for
// the target, whatever the name suggests.
bool PlayerCombat::KeepsTarget() const {
  return Target::IsAlive(*closestEnemy) &&
         std::ranges::count(interactObject, closestEnemy->Get<Collider>(), &Ref<Collider>::Get) > 0 &&
         Stage().Invisible(Owner(), *closestEnemy);
}

Object* PlayerCombat::ChooseTarget() const {
  Object* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const Collider* found : interactObject) {
    Object& candidate = found->Owner();
    const float distance = glm::distance(Position(), candidate.Position());
    // `>=` lets the first found win a tie. The stage's test comes after these, so it runs just for
    // candidates that could still be chosen.
    if (distance >= nearestDistance || found->isTrigger || !Target::IsAlive(candidate)) continue;
    if (!Stage().Invisible(Owner(), candidate)) continue;
    nearest = &candidate;
    nearestDistance = distance;
  }
  return nearest;
}

// --- Each frame ---

void PlayerCombat::OnFrame() {
  if (isDead) return;
  currentTimeBetween2Hit -= Time::Delta();  // also while he stands before the vampire, whose strike must land
  const CombatSceneState state = Stage().State;
  // Before the boss of the tutorial he stands still: the stick is hidden, and the return also
  // skips the bars, progress and attacks.
  if (state == CombatSceneState::BossFighting && InTutorial()) {
    Stage().joystickObject->SetActive(false);
    anim->SetFloat("speed", 0);
    return;
  }
  Move();
  // The bars are placed after Move, or they would trail him by a frame.
  HealthBarPos->SetPosition(Position() + kHealthBarOffset);
  ChestPos->SetPosition(Position() + kChestBarOffset);
  ReportProgress();
  // AimAndAttack also advances the attack timer, which therefore stands still in the other states.
  if (state == CombatSceneState::Battle || state == CombatSceneState::BossFighting) AimAndAttack();
}

void PlayerCombat::Move() {
  if (Stage().State == CombatSceneState::EndGame) return;
  moveDir = StickDirection();
  WalkAlongMoveDir();
  // With a target he may walk backwards while facing it. At 90 degrees or more from his facing the
  // flag is false.
  anim->SetBool("forward", AngleBetween(moveDir, Owner().Forward()) < 90);
  Face();
}

void PlayerCombat::Face() {
  // A target takes precedence over the walking direction. In the safe zone, a hunter who has one
  // isn't turned at all.
  if (!closestEnemy) return TurnTowardMoveDir();
  if (Stage().State != CombatSceneState::Safezone) TurnToward(Owner(), closestEnemy->Position(), kTurnToTargetRate);
}

void PlayerCombat::ReportProgress() const {
  const float progress = Stage().currentMap->ProgressAt(Position());
  Hud().SetSliderGamePlay(progress);
  // The home managers don't exist yet in the tutorial, so this return must stay above the use of
  // CurrencyManager.
  if (InTutorial()) return;
  CurrencyManager::instance->currentDistance = progress;
  // Progress isn't clamped and passes 1 inside the arena, so the best is capped: 1.2 is stored as
  // 1.
  if (Data::_Gate* gate = Stage().GateRow(); gate && progress > gate->best) gate->best = std::min(progress, 1.0f);
}

// --- Shooting ---

void PlayerCombat::AimAndAttack() {
  // Time counts without a target too, so a new one can be attacked as soon as he faces it.
  currentTimeAttack += Time::Delta();
  if (!closestEnemy) {
    RigAim->weight = 0;
    return;
  }
  // The slack absorbs rounding in the summed frame times, which could otherwise delay an attack by
  // a frame. If he isn't facing the target yet, the timer keeps its value and he attacks once he
  // is.
  if (currentTimeAttack + Time::kSlack >= attackSpeed && Stage().IsLookAt(Owner(), *closestEnemy)) {
    StartAttackAnimation();
    currentTimeAttack = 0;
  }
  aimpoint->SetPosition(AimPointOn(*closestEnemy));
}

void PlayerCombat::StartAttackAnimation() {
  // True just for the right hand alone. Otherwise the hands take turns, with isRightHand flipping
  // at each attack.
  const bool oneWeapon = transWeaponRightHand->IsActiveSelf() && !transWeaponLeftHand->IsActiveSelf();
  // oneWeapon is tested first, so weaponRightHand is read only when the right hand is armed.
  const bool longGun = oneWeapon && weaponRightHand->type == WeaponCombatType::LongGun;
  if (oneWeapon) {
    anim->SetTrigger(longGun ? "fire_longgun" : "fire");
  } else {
    anim->SetTrigger(isRightHand ? "fire_dualpistol_righthand" : "fire_dualpistol_lefthand");
    isRightHand = !isRightHand;
  }
  RigAimLongGun->weight = longGun ? 1 : 0;
  RigAim->weight = 1;
}

void PlayerCombat::Fire(const WeaponCombat* weapon) {
  // The target may be gone by the time the shot is due; then no bullet is taken from the pool.
  if (!closestEnemy || !weapon) return;
  // As intended, `<=` and not `<`: the roll of 0 is always critical, so a chance of 0 still crits one shot in a
  // hundred, and a chance of 0.25 crits 26 in a hundred. Leave it so.
  const bool crit = Random::Range(0, 100) <= TruncateToInt(critchance * 100);
  const Vec3 muzzle = weapon->firePoint->Position();
  // A bulletSpeed of 4 becomes 40 units a second, and an attack of 500 does 1000 on a crit.
  ObjectPooling::Take<Bullet>(fmt::format("Prefabs/Bullets/Player_Projectile_{}", weapon->projectileID))
      .Init(muzzle, AimPointOn(*closestEnemy) - muzzle, bulletSpeed * kBulletSpeedUnit,
            crit ? kCritFactor * attack : attack, crit);
}

void PlayerCombat::CheckAttackAnim() {
  if (!closestEnemy) anim->SetTrigger("goidle");
}

void PlayerCombat::SoundStepFX() { PlaySound(SoundTag::Sfx_Moving); }

// --- Being hit ---

void PlayerCombat::Hit(float damage) {
  if (Stage().State == CombatSceneState::EndGame) return HealthBar->Owner().SetActive(false);
  // A hit within timeBetween2Hit of the last one that counted is dropped whole, not stored up:
  // with 0.5 seconds, one that comes 0.3 later does nothing.
  if (isDead || currentTimeBetween2Hit > 0) return;
  currentTimeBetween2Hit = timeBetween2Hit;
  Player::Hit(damage);
  const Vec3 scatter{Random::Range(-0.5f, 0.5f), Random::Range(1.0f, 2.0f), Random::Range(-0.5f, 0.5f)};
  DamageText& number = ObjectPooling::Take<DamageText>("Prefabs/UI/DamagePlayerText");
  number.Init(damage, Position() + scatter, /*crit=*/false);
  number.Follow(Owner());  // so that he never walks his bar, which hangs below him, over it
  HealthBar->SetHealth(currentHp, maxHp);
}

void PlayerCombat::SetCurrentHP(float value) {
  currentHp = value;
  HealthBar->SetHealth(currentHp, maxHp);
}

void PlayerCombat::ShowOpening(float progress) {
  // A filled zone sends exactly 1, which hides the bar without waiting for him to step away.
  ChestBar->Owner().SetActive(progress < 1);
  ChestBar->SetSliderOpenChest(progress);
}

// --- Endings ---

void PlayerCombat::Dead() {
  Fall();
  if (InTutorial()) {
    // The tutorial's ending goes on over several seconds, and the routine itself calls EndInDefeat
    // when it is done.
    Start(DieInTutorial());
    return;
  }
  // The last part is 3 during the boss fight and 2 in any other state. The state is read before
  // EndInDefeat closes the stage.
  Analytics::Send(
      fmt::format("Failed_{0}_{1}", Stage().IdMap, Stage().State == CombatSceneState::BossFighting ? 3 : 2));
  EndInDefeat();
}

void PlayerCombat::ReturnBase(bool chosen) {
  // A chosen return ends the stage without the failure event; any other is treated as a death.
  // Once he is dead the request is ignored, so an ending under way isn't started again.
  if (!isDead) chosen ? BackToHome() : Dead();
}

void PlayerCombat::BackToHome() {
  Fall();
  EndInDefeat();
}

void PlayerCombat::Fall() {
  PlaySound(SoundTag::Sfx_Defeat);
  // The qualified name calls the base version. A plain Dead() would come back to this class's own,
  // which calls Fall.
  Player::Dead();
  HealthBar->Owner().SetActive(false);
  RigAim->weight = RigAimLongGun->weight = 0;
}

void PlayerCombat::EndInDefeat() {
  Stage().CloseStage();
  // The popup waits 2 seconds, while the fade below starts at once.
  After(kDeathPopupSeconds, [] { Screens().ShowPopupDeath(); });
  Stage().FadeToBlack();
}

// The gun and the close-up come at once, the lamp drops after 0.5 seconds, the stage closes after
// 4, and the popup follows at 4 + 2 = 6.
Routine PlayerCombat::DieInTutorial() {
  DropGun();
  Stage().virtualCameraLookPlayer->priority = tutorial::kCloseUpPriority;
  After(tutorial::kLampDropSeconds, [] { LightFollowPlayer::Instance->Drop(); });
  co_await Seconds(tutorial::kDeathSeconds);
  Analytics::Send("Tutorial_Step1_End");
  // Set after the wait, so the tutorial branches hold during the whole close-up, and before Save,
  // so that the record includes it.
  Activity().isFinishTutorialGamePlay = true;
  Record().Save();
  EndInDefeat();
}

void PlayerCombat::DropGun() {
  Object& gun = weaponRightHand->Owner();
  // Freed from his hand first, or the gun would go on moving with him.
  gun.SetParent(nullptr);
  // The gun rises by 1 unit, and gets its Body just at the top, so that physics and the tween
  // don't both move it.
  tween::MoveY(this, gun, gun.Position().y + 1, tutorial::kGunTossSeconds).With(Ease::OutQuad).Then([this] {
    Body& body = weaponRightHand->Owner().Add<Body>();
    body.AddImpulse(tutorial::kGunFling);
    body.AddSpin(tutorial::kGunSpin);
  });
}

}  // namespace combat
