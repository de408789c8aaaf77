/*
 * Walks a character by joystick and keeps count of its health. Move turns the stick into a
 * direction, passes it to the controller and the animator, and reports through SetIsMove whether
 * he moves, which is how a VisitZone learns that he has stopped. OnFirstFrame does not load the
 * stats; PlayerSafeZone calls InitializePlayerStat itself.
 */
#include "home/player/Player.h"

#include "core/Observer.h"
#include "engine/physics/Physics.h"
#include "home/stats/StatManager.h"
#include "home/tutorial/Tutorials.h"

namespace home {

namespace {

constexpr float kGaitDampingSeconds = 0.1f;

}  // namespace

void Player::Describe(Schema<Player>& schema) {
  FIELDS(schema, characterController, anim, joystick, canMove, speed, rotationSpeed, moveDir, isDead, currentHp,
         closestEnemy, lightDuration, attack, attackSpeed, attackRange);
  schema.Readout<&Player::isMove>("isMove");
}

// Takes copies, so a later change in StatManager needs another call to reach the player.
void Player::InitializePlayerStat() {
  const StatManager& stats = *StatManager::instance;
  lightDuration = stats.CurrentLight;
  speed = stats.CurrentSpeed;
  currentHp = stats.CurrentHealth;
}

void Player::Detect(const Vec3& position, float radius, LayerMask layers) {
  const std::vector<Collider*> found = Physics::OverlapSphere(position, radius, layers);
  interactObject.assign(found.begin(), found.end());
}

void Player::Move() {
  // Leaves before SetIsMove: while he is locked or dead Move posts no DropHandle, and moveDir
  // keeps its last value.
  if (isDead || !canMove) return;
  moveDir = StickDirection();
  WalkAlongMoveDir();
  const bool moving = moveDir != Vec3(0);
  if (moving && Tutorials::instance) Tutorials::instance->Hide();
  if (moving) anim->SetTrigger("start");
  SetIsMove(moving);
}

void Player::Hit(float damage) {
  // Not clamped: with 5 left, a hit of 8 leaves -3.
  currentHp -= damage;
  if (currentHp <= 0) Dead();
}

void Player::Dead() {
  isDead = true;
  anim->SetTrigger("death");
}

void Player::SetIsMove(bool moving) {
  isMove_ = moving;
  // The repeats matter: if he stops just before a VisitZone hears of his entry, the next `false`
  // still makes it act.
  Observer::Instance->Notify(EventName::DropHandle, moving);
}

Vec3 Player::StickDirection() const {
  const Vec2 push = joystick->Direction();
  // A push of {0.3, 0.4} becomes {0.6, 0, 0.8}: the stick's y is the world's z.
  return Normalized({push.x, 0, push.y});
}

void Player::WalkAlongMoveDir() {
  characterController->Walk(speed * moveDir);
  anim->SetFloat("speed", moveDir == Vec3(0) ? 0 : 1, kGaitDampingSeconds);
}

void Player::TurnTowardMoveDir() {
  // A zero vector has no direction to look in, so he keeps the way he last faced.
  if (moveDir == Vec3(0)) return;
  Owner().SetRotation(TurnToward(Owner().Rotation(), LookRotation(moveDir), rotationSpeed * Time::Delta()));
}

}  // namespace home
