/*
 * Turns the points into a ribbon in world space and adds it to the draw list.
 */
#include "engine/render/Line.h"

#include "engine/render/DrawList.h"

namespace engine {

void Line::Describe(Schema<Line>& schema) { FIELDS(schema, points, worldSpace, loop, width, color, additive); }

void Line::Show(DrawList& list) const {
  std::vector<DrawList::RibbonPoint> ribbon;
  for (const Vec3& point : points) {
    Vec3 position = worldSpace ? point : Owner().ToWorld(point);
    // Raised by half the width, so that a ribbon standing upright does not dip into the ground.
    position.y = std::max(position.y, width / 2 + DrawList::kDecalLift);
    ribbon.push_back({position, width, color});
  }
  // A copy of the first point closes the loop.
  if (loop && !ribbon.empty()) ribbon.push_back(ribbon.front());
  list.AddRibbon(ribbon, additive);
}

}  // namespace engine
