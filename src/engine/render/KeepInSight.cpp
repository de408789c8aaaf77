#include "engine/render/KeepInSight.h"

#include <algorithm>

#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kFaintest = 0.25f;
constexpr float kFadeDistance = 1.2f;  // over which a prop fades as the line of sight comes to it

}  // namespace

float KeepInSight::OpacityOf(const Bounds& bounds, const Vec3& eye, float lowest) {
  if (bounds.IsEmpty() || bounds.max.y < lowest || !current_ || !current_->IsRunning()) return 1;
  const Vec3 feet = current_->Position();
  const Vec3 towardEye = Normalized(Flat(eye - feet));
  const Vec3 offset = Flat(bounds.Center() - feet);
  const float ahead = glm::dot(offset, towardEye);
  if (ahead <= 0) return 1;

  // Half of what the piece spans across the line of sight and along it.
  const Vec3 across(towardEye.z, 0, -towardEye.x);
  const auto halfSpan = [&](const Vec3& way) {
    return (std::abs(way.x) * bounds.Size().x + std::abs(way.z) * bounds.Size().z) / 2;
  };
  // The line of sight from his feet, over the near side of the piece.
  const float nearSide = std::max(0.0f, ahead - halfSpan(towardEye));
  const float sightHeight = nearSide * (eye.y - feet.y) / glm::length(Flat(eye - feet));
  const float besideBy = std::abs(glm::dot(offset, across)) - halfSpan(across);
  const float clearance = std::max({besideBy, sightHeight - bounds.max.y, kFadeDistance - ahead});
  return glm::mix(kFaintest, 1.0f, glm::smoothstep(0.0f, kFadeDistance, clearance));
}

float SeeThrough::OpacityFrom(const Vec3& eye) const {
  Bounds bounds;
  for (const Model* model : Owner().GetAllBelow<Model>()) {
    if (model->IsRunning()) bounds.Include(model->WorldBounds());
  }
  return KeepInSight::OpacityOf(bounds, eye, 0);
}

}  // namespace engine
