#pragma once

#include "combat/shots/Shot.h"
#include "enemies/bosses/DangerMarker.h"

namespace combat {

// The mark on the ground where an arrow is about to fall.
class Bullet_Enemy_AarcherZombieBoss_Indicator : public DangerMarker {};

// An arrow that falls straight down on its mark, hurts the player if he is there, and sticks in the ground.
class Bullet_Enemy_AarcherZombieBoss_Attack2 : public Shot {
 public:
  static void Describe(Schema<Bullet_Enemy_AarcherZombieBoss_Attack2>& schema) { FIELDS(schema, isOnfloor, indicator); }
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

  void Init(const Vec3& pos, const Vec3& dir, float fallSpeed, float shotDamage, Object& marker);

  bool isOnfloor = false;
  Ref<Object> indicator;  // let go of on landing, when it goes back to the pool
};

// Lets one arrow fall on a spot, and marks the spot until it has.
struct ArrowRain {
  std::string_view arrowTemplate;
  std::string_view markerTemplate;
  float height;
  float speed;  // units a second

  void Drop(const Vec3& spot, Boss& firedBy, float damage) const;
};

}  // namespace combat
