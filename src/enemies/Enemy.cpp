/*
 * Drives an ordinary enemy through flags that its frame step and its clip events share. Each frame
 * it tries to attack, then moves, then looks for the player; the flags isAttack and isHit hold it
 * still until a clip event clears them. Hits come from outside through Hit, which leads to a
 * flinch or to death and its drops. TakeStats fills in the numbers and needs the agent that
 * OnCreate finds.
 */
#include "enemies/Enemy.h"

#include "combat/stage/CombatScene_GameManager.h"
#include "engine/physics/Physics.h"
#include "home/player/Player.h"
#include "home/wallet/CurrencyManager.h"

namespace combat {

namespace {

constexpr float kWanderRadius = 10;
constexpr float kChaseTurnRate = 8;  // share of the way, a second
constexpr float kAttackTurnSeconds = 0.5f;
constexpr Vec3 kBlowHeight{0, 1, 0};

bool InSafeZone() { return Stage().State == CombatSceneState::Safezone; }

}  // namespace

void Enemy::Describe(Schema<Enemy>& schema) {
  FIELDS(schema, specialPar, idleRange, player, viewRange, currencyBonusList, gameStart, isAttack, canAttack, isHit,
         currentAttackCD, attackMoveSpeed, idleMoveSpeed, attackRangeDefault);
  METHODS(schema, MeleeAttack, RangeAttack, EndAttack, EndHit, EndHitEffect, DeadEffect, Dead);
}

void Enemy::OnCreate() {
  // Comes first because it fetches anim, which is used below.
  Target::OnCreate();
  body_ = Owner().Get<BoxCollider>();
  nav_obstacle = Owner().Get<NavObstacle>();
  if (nav_obstacle) {
    nav_obstacle->size = body_->Size();
    nav_obstacle->center = body_->Center();
  }
  anim->SetBool("IsTargetToPlayer", false);
  // Waits 0 or 1 second, as the upper bound is exclusive. Until then Move does nothing, though
  // attacking and noticing already work.
  Stage().DelayFunction(this, static_cast<float>(Random::Range(0, 2)), [this] { gameStart = true; });
}

// Its controller starts afresh when it is next shown, so the events that end an attack or a flinch will not come.
void Enemy::OnDisable() { isAttack = isHit = false; }

void Enemy::OnFirstFrame() {
  currentHp = maxHp;
  healthBar->Owner().SetActive(false);
}

// Brings back the collider that DeadAnim switched off. Health is not refilled here; TakeStats does
// that through SetMaxHp.
void Enemy::Init() {
  Owner().SetActive(true);
  body_->SetEnabled(true);
  isAttack = isHit = stoodDown_ = false;
  canAttack = true;
}

void Enemy::TakeStats(const EnemyStat& stat) {
  TakeCommonStats(stat);
  SetAttackRange(stat.AttackRange);
  SetViewRange(stat.ViewRange);
}

void Enemy::SetSpeed(float value) {
  Target::SetSpeed(value);
  // Read back from the agent, where the stat is already in units a second: a stat of 30 gives 3
  // for the chase and 1.5 for wandering.
  attackMoveSpeed = agent->speed;
  idleMoveSpeed = attackMoveSpeed / 2;
}

void Enemy::SetAttackRange(float range) {
  Target::SetAttackRange(range);
  attackRangeDefault = range;
}

void Enemy::SwitchNavState(bool block_on) {
  Target::SwitchNavState(block_on);
  // The obstacle is on just when the agent is off, so the two never act together.
  if (nav_obstacle) nav_obstacle->SetEnabled(block_on);
}

void Enemy::OnFrame() {
  if (stoodDown_ || Stage().State == CombatSceneState::EndGame) return SetCanMove(false);
  // Attacking goes before moving so that an attack begun now stops the enemy in this same frame. A
  // player noticed in the last step is acted on from the next frame.
  DoAttack();
  Move();
  DetectPlayer();
}

// --- Attacking ---

void Enemy::DoAttack() {
  // The order matters: TakeAttackTurn uses up the turn and measures the distance to player, which
  // ReadyToFight has found not to be null.
  if (!ReadyToFight() || !TakeAttackTurn()) return;
  tween::LookAt(this, Owner(), player->Position(), kAttackTurnSeconds).With(Ease::OutQuad);
  Attack();
}

bool Enemy::ReadyToFight() {
  if (isDead()) return false;
  // Counted before the other checks, so the cooldown also runs during a flinch or with no player
  // noticed.
  currentAttackCD += Time::Delta();
  if (currentAttackCD >= attackCD) canAttack = true;
  return !isHit && player && !InSafeZone();
}

bool Enemy::TakeAttackTurn() {
  if (!canAttack || DistanceToTarget() > attackRange) return false;
  canAttack = false;
  currentAttackCD = 0;
  return true;
}

void Enemy::Attack() {
  // Stays set until EndAttack, EndHit or OnDisable, and Move keeps the enemy standing that long.
  isAttack = true;
  anim->SetTrigger(attackType == AttackType::Ranged ? "RangeAttack" : "MeleeAttack");
}

void Enemy::MeleeAttack() {
  if (stoodDown_) return;
  // Aimed when the blow lands, not when the attack began, so a player who has left attackRange by
  // then is missed.
  const Vec3 direction = Normalized(Player::instance->Position() - Position());
  if (std::ranges::any_of(Physics::RaycastAll(Position() + kBlowHeight, direction, attackRange),
                          [](const Collider* hit) { return Player::Is(*hit); })) {
    Player::instance->Hit(attack);
  }
}

// --- Moving ---

void Enemy::Move() {
  if (!gameStart) return;
  if (isHit || isDead() || isAttack) {
    SetCanMove(false);
  } else if (!player) {
    Wander();
  } else if (!InSafeZone()) {
    Chase();
  }
}

void Enemy::Wander() {
  agent->speed = idleMoveSpeed;
  agent->stoppingDistance = idleRange;
  anim->SetBool("IsTargetToPlayer", false);
  // Enables the agent before HasArrived and SetDestination use it.
  SetCanMove(true);
  if (HasArrived()) MoveToRandomPosition();
}

void Enemy::Chase() {
  agent->speed = attackMoveSpeed;
  agent->stoppingDistance = attackRangeDefault;
  anim->SetBool("IsTargetToPlayer", true);
  TurnToward(Owner(), player->Position(), kChaseTurnRate);
  // Stands once closer than attackRange: with a range of 3 it walks at 3.5 and stops at 2.9, where
  // TakeAttackTurn can succeed.
  SetCanMove(DistanceToTarget() >= attackRange);
  if (canMove()) agent->SetDestination(player->Position());
}

void Enemy::MoveToRandomPosition() {
  const Vec3 somewhere = Position() + Random::InsideSphere(kWanderRadius);
  // With no mesh point nearby the old destination stays.
  if (const auto point = Navigation::Sample(somewhere, kWanderRadius, agent->agentType)) agent->SetDestination(*point);
}

void Enemy::FacePlayer() { Owner().LookAt(Position() + Flat(Player::instance->Position() - Position())); }

// --- Noticing ---

void Enemy::DetectPlayer() {
  if (!player && !InSafeZone() && NoticesPlayer()) player = &Player::instance->Owner();
}

bool Enemy::NoticesPlayer() const {
  return enemyType == EnemyType::Aggressive ? SeesPlayerWithin(viewRange) : beingAttacked;
}

bool Enemy::SeesPlayerWithin(float distance) const {
  return glm::distance(Position(), Player::instance->Position()) < distance &&
         Stage().Invisible(Owner(), Player::instance->Owner());
}

// --- Being hit ---

void Enemy::Hit(float damage, bool crit) {
  // A dead enemy ignores further hits, so death, drops and the defeat count happen once.
  if (!Wound(damage, crit)) return;
  if (!isDead()) {
    anim->SetTrigger("Hit");
    isHit = true;
    return;
  }
  FacePlayer();
  DeadAnim();
  if (Activity().isFinishTutorialGamePlay && CurrencyManager::instance) ++CurrencyManager::instance->defeated;
}

bool Enemy::Wound(float damage, bool crit) {
  if (isDead()) return false;
  TakeDamage(damage, crit, healthBar->HealthBarPos->Position());
  HitEffect();
  return true;
}

void Enemy::EndHit() {
  // Clears isAttack too, since a flinch can cut off the attack clip before its EndAttack event.
  isAttack = isHit = false;
  EndHitEffect();
}

void Enemy::DeadAnim() {
  PlaySound(SoundTag::Sfx_EnemyDead);
  specialPar->SetActive(false);
  healthBar->Owner().SetActive(false);
  anim->SetTrigger("Death");
  // The body takes no more hits while the death clip plays; the object itself goes when the Dead
  // event comes.
  body_->SetEnabled(false);
  kEnemyShower.Drop(CurrencyType::essences, materialDrop, Position(), Position());
  for (const CurrencyEnemySpawn& bonus : currencyBonusList) {
    kEnemyShower.Drop(bonus.type, bonus.number, Position(), Position());
  }
}

}  // namespace combat
