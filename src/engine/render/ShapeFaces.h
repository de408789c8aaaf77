#pragma once

#include <vector>

#include "engine/render/ModelShape.h"

namespace engine {

// A convex polygon. The cross product of two successive edges points outward.
using ShapeFace = std::vector<Vec3>;

// The shape's skin about its own origin, tapered but not yet placed.
std::vector<ShapeFace> FacesOf(const ModelShape& shape);

// Zero for a face with no area.
Vec3 NormalOf(const ShapeFace& face);

}  // namespace engine
