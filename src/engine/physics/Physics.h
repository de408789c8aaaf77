#pragma once

#include <vector>

#include "engine/content/Project.h"
#include "engine/physics/Collider.h"

namespace engine {

// Questions about the running colliders, triggers included, as they stand at this moment.
class Physics {
 public:
  // What the ray meets, nearest first. A collider that holds the origin is not met.
  static std::vector<Collider*> RaycastAll(const Vec3& origin, const Vec3& direction, float length,
                                           LayerMask mask = LayerMask::All());

  // What the sphere touches, oldest collider first.
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::All());
};

}  // namespace engine
