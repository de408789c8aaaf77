/*
 * Moves pooled shots and settles whether their damage still counts; Launch renews the state of the
 * last flight, because a shot is used again.
 */
#include "combat/shots/Shot.h"

#include "enemies/bosses/Boss.h"
#include "engine/physics/Collider.h"
#include "home/player/Player.h"

namespace combat {

void Shot::Launch(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage) {
  speed = shotSpeed;
  damage = shotDamage;
  time = 0;
  // Drops the boss of an earlier flight, which would otherwise be credited with this one.
  FiredBy(nullptr);
  Owner().SetPosition(position);
  Owner().LookAt(position + Normalized(direction));
  Owner().SetActive(true);
  if (auto* collider = Owner().Get<Collider>()) collider->SweepFromHere();
}

void Shot::OnFrame() {
  time += Time::Delta();
  Owner().SetPosition(Position() + Owner().Forward() * (speed * Time::Delta()));
  if (time >= kLifeSeconds) Owner().SetActive(false);
}

void Shot::FiredBy(Boss* boss) {
  firedBy = boss;
  byBoss = boss != nullptr;
}

void Shot::HurtPlayer() const {
  if (!byBoss) return Player::instance->Hit(damage);
  // An empty firedBy with byBoss set means that the boss is gone, and the shot does nothing.
  if (firedBy) firedBy->HurtPlayer(damage);
}

}  // namespace combat
