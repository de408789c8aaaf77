/*
 * Builds a collider's Bullet shapes, places them and measures their bounds. ShapePieces must come
 * first; PlacePieces can then be repeated without building shapes anew.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/scene/Object.h"

namespace engine {

std::vector<Piece> ShapePieces(const Collider& collider) {
  std::vector<Piece> pieces;
  for (const ColliderPart& part : collider.Parts(collider.Owner().WorldScale())) {
    pieces.push_back({.part = part, .shape = MakeShape(part)});
  }
  return pieces;
}

void PlacePieces(const Collider& collider, std::vector<Piece>& pieces) {
  const Vec3 center = collider.WorldCenter();
  const Quat rotation = collider.Owner().Rotation();
  for (Piece& piece : pieces) {
    // The offset is turned but not scaled, since parts are already in world units.
    const btTransform place(ToBullet(rotation * piece.part.rotation), ToBullet(center + rotation * piece.part.offset));
    piece.convex = {piece.shape.get(), place};
  }
}

btDbvtVolume BoundsOf(const Convex& convex, const Vec3& motion) {
  btVector3 low;
  btVector3 high;
  convex.shape->getAabb(convex.place, low, high);
  btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
  // Grows only the side moved towards: a motion of -2 in x lowers the minimum alone.
  bounds.SignedExpand(ToBullet(motion));
  return bounds;
}

}  // namespace engine
