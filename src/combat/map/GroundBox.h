#pragma once

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

namespace combat {

// The world bounds of a box collider on the ground plane.
struct GroundBox {
  // A missing box is logged and has all its bounds at 0.
  static GroundBox Of(const BoxCollider* box, const Component& zone) {
    if (!box) {
      Log::Error("{}: the box collider component was not found", zone.Owner().Path());
      return {};
    }
    const Vec3 center = box->WorldCenter();
    const Vec3 half = zone.Owner().WorldScale() * box->Size() / 2.0f;
    return {center.x - half.x, center.x + half.x, center.z - half.z, center.z + half.z, center};
  }

  Vec3 RandomPoint(float height) const { return Vec3{Random::Range(minX, maxX), height, Random::Range(minZ, maxZ)}; }

  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  Vec3 centerPoint{0};
};

}  // namespace combat
