#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule that walks: it slides along whatever is solid, climbs on nothing and falls to the ground.
// Setting the object's position teleports it.
class Character : public CapsuleCollider {
 public:
  static void Describe(Schema<Character>& schema);
  void OnEnable() override;

  // Moves for one frame at that many units a second along the ground. Call it standing still too: falling and getting
  // out of what has closed around it happen here.
  void Walk(const Vec3& velocity);

  // The least share of its pace that it keeps while it slides along something that it brushes at a slant; walking
  // straight into it, or all but straight, it stops.
  float slideKeeps = 0;

 private:
  void Slide(Vec3 motion);
  void GetClear();
  void Fall();

  Vec3 heading_{0};  // the way it last walked
  float fallSpeed_ = 0;
};

}  // namespace engine
