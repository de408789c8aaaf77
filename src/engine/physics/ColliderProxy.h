#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "engine/physics/Convex.h"

namespace engine {

// One part of a collider, placed in the world.
struct Piece {
  ColliderProxy* proxy = nullptr;
  ColliderPart part;
  std::shared_ptr<btConvexShape> shape;
  Convex convex;
  btDbvtVolume bounds;
  btDbvtNode* leaf = nullptr;
};

std::vector<Piece> ShapePieces(const Collider& collider);
void PlacePieces(const Collider& collider, std::vector<Piece>& pieces);
btDbvtVolume BoundsOf(const Convex& convex, const Vec3& motion = Vec3(0));

// What the CollisionWorld knows of a collider.
struct ColliderProxy {
  // How far it has come since the last fixed step; zero unless it is swept.
  Vec3 Travel() const { return sweepStart ? center - *sweepStart : Vec3(0); }

  Collider* collider = nullptr;
  std::uint64_t serial = 0;  // by first activation; the order in which results are given
  std::vector<Piece> pieces;
  Vec3 center{0};
  Vec3 scale{0};
  std::optional<Vec3> sweepStart;
  int layer = 0;
  unsigned activations = 0;
  unsigned placings = 0;
  bool reshaped = true;
  bool queued = false;
};

}  // namespace engine
