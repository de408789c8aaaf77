/*
 * Starts a short fuse on activation and reads position, damage and radius only when it ends, so
 * SetDamage may still follow the activation within that time.
 */
#include "combat/shots/Bullet_Explode_Golem.h"

#include "enemies/Target.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kFuseSeconds = 0.1f;

}  // namespace

void Bullet_Explode_Golem::OnEnable() {
  After(kFuseSeconds, [this] {
    if (IsPlayerWithin(Position(), radius, layer)) Player::instance->Hit(damage);
  });
}

}  // namespace combat
