/*
 * Adds a point light to the draw list unless it is dark or out of view.
 */
#include "engine/render/Light.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Two beats that seldom meet.
constexpr float kSlowFlickerSeconds = 0.61f;
constexpr float kFastFlickerSeconds = 0.23f;

}  // namespace

void Light::Describe(Schema<Light>& schema) { FIELDS(schema, color, intensity, range, flicker); }

void Light::Show(DrawList& list) const {
  if (intensity <= 0 || range <= 0 || !list.view.frustum.Meets(Position(), range)) return;
  // A product of two sines stays within -1..1, so a flicker of 0.2 keeps the strength between 0.8
  // and 1.2 times the intensity.
  const float waver = std::sin(PhaseOf(*this, kSlowFlickerSeconds)) * std::sin(PhaseOf(*this, kFastFlickerSeconds));
  list.lights.push_back({Position(), range, Vec3(color) * color.a * intensity * (1 + flicker * waver)});
}

}  // namespace engine
