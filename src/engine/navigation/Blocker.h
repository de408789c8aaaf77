#pragma once

#include "engine/base/Math.h"

namespace engine {

class Object;

// Something on the ground plane that agents keep out of: a rectangle, a disc, or one grown by the other.
struct Blocker {
  struct Clearance {
    float gap = 0;   // below 0 inside
    Vec3 normal{0};  // away from the blocker
  };

  Clearance From(const Vec3& point, float pointRadius) const;
  Vec2 Reach() const;  // from the centre, along x and z

  const Object* owner = nullptr;
  Vec3 center{0};
  Vec3 right = kRight;
  Vec2 halfSize{0};
  float radius = 0;
  bool isAgent = false;  // it gives way too
  bool isAlive = false;  // an agent or a character, which fliers pass over
};

}  // namespace engine
