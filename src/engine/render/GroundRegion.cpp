/*
 * Measures how far a point is from a region's edge, below 0 inside. A region is an outline, a line
 * with a width, or a circle, and Finish rejects a source that gives none or several of these.
 */
#include "engine/render/GroundRegion.h"

#include <limits>

namespace engine {
namespace {

float DistanceToLine(const Vec2& point, const std::vector<Vec2>& corners, bool closed) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // An open line has no edge before its first corner, so that corner is paired with itself; the
    // tiny term below then prevents 0 / 0.
    const Vec2& from = corners[i > 0 ? i - 1 : closed ? corners.size() - 1 : 0];
    const Vec2 edge = corners[i] - from;
    const Vec2 gap = point - from - edge * Clamp01(glm::dot(point - from, edge) / (glm::dot(edge, edge) + 1e-9f));
    nearest = std::min(nearest, glm::dot(gap, gap));
  }
  return std::sqrt(nearest);
}

bool Encloses(const std::vector<Vec2>& outline, const Vec2& point) {
  bool inside = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2& a = outline[i];
    const Vec2& b = outline[(i + 1) % outline.size()];
    // Counts the edges crossed to the right of the point; an odd count is inside. A level edge
    // fails the first test, so there is no division by zero.
    if ((a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
      inside = !inside;
  }
  return inside;
}

}  // namespace

void GroundRegion::Describe(Schema<GroundRegion>& schema) {
  FIELDS(schema, outline, points, width, at, radius, color, surface, soft, rough);
}

void GroundRegion::Finish(const Value& source) const {
  if (int{outline.size() >= 3} + int{points.size() >= 2} + int{radius > 0} != 1) {
    source.Fail("a region needs one of: an outline of three corners or more, two points or more, a radius");
  }
}

float GroundRegion::Distance(const Vec2& point) const {
  if (outline.size() >= 3) return DistanceToLine(point, outline, true) * (Encloses(outline, point) ? -1.0f : 1.0f);
  // On a path 4 wide, a point 1 from the middle line is at -1.
  if (points.size() >= 2) return DistanceToLine(point, points, false) - width / 2;
  return glm::distance(point, at) - radius;
}

}  // namespace engine
