#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Prelude.h"

namespace playtest {

// Finds ways for the player over the ground, by feeling for solid scenery on a grid. It sees the scene as it was when
// each cell was first asked about, so make a new one when a door has opened.
class RouteFinder {
 public:
  enum class Doors { AsTheyAre, Open };

  // Portals other than `target`, or the one that holds it, count as walls, since walking into one would leave the
  // scene.
  explicit RouteFinder(const Object* target, Doors doors = Doors::AsTheyAre);

  // Corners from `from` (left out) to within `tolerance` of `to`; nothing when there is no way.
  std::optional<std::vector<Vec3>> Find(const Vec3& from, const Vec3& to, float tolerance);

  bool IsOpen(const Vec3& point) { return IsOpen(CellOf(point)); }
  bool IsClear(const Vec3& from, const Vec3& to);

 private:
  static IVec2 CellOf(const Vec3& point);
  static Vec3 CenterOf(IVec2 cell);
  static std::int64_t KeyOf(IVec2 cell) { return std::int64_t{cell.x} * (1 << 24) + cell.y; }

  bool IsOpen(IVec2 cell);
  bool IsShutByAPortal(IVec2 cell) const;
  bool Blocks(const Collider& collider, const Vec3& feet) const;
  std::vector<Vec3> Straighten(const Vec3& from, const std::vector<Vec3>& cells);

  Ref<const Object> target_;
  Doors doors_;
  LayerMask walkedPast_;
  std::unordered_map<std::int64_t, bool> open_;
};

}  // namespace playtest
