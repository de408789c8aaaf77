#pragma once

#include <vector>

#include "engine/content/Schema.h"

namespace engine {

enum class GroundSurface { Plain, Paved, Water, Ice, Lava };

// A part of the ground plane, in [x, z]: an `outline`, `points` with a `width`, or `at` with a `radius`.
struct GroundRegion {
  static void Describe(Schema<GroundRegion>& schema);
  void Finish(const Value& source) const;

  float Distance(const Vec2& point) const;  // to its edge; below 0 inside

  int Intricacy() const { return static_cast<int>(1 + outline.size() + points.size()); }

  std::vector<Vec2> outline;
  std::vector<Vec2> points;
  float width = 2;
  Vec2 at{0};
  float radius = 0;

  // How a Ground paints it.
  Color color = kWhite;  // alpha lets what is below show through
  GroundSurface surface = GroundSurface::Plain;
  float soft = 0.25f;  // half the width of the blend at its edge
  float rough = 0.5f;  // how far its edge wanders
};

}  // namespace engine
