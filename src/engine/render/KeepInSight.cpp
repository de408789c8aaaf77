#include "engine/render/KeepInSight.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kLowestObstruction = 2.6f;  // anything lower cannot hide much of a body
constexpr float kFaintest = 0.25f;
constexpr float kFadeDistance = 1.2f;  // over which a prop fades as the line of sight comes to it

}  // namespace

float KeepInSight::OpacityOf(const Bounds& bounds, const Vec3& eye) {
  if (bounds.max.y < kLowestObstruction || !current_ || !current_->IsRunning()) return 1;
  const Vec3 feet = current_->Position();
  const Vec3 towardEye = Normalized(Flat(eye - feet));
  const Vec3 offset = Flat(bounds.Center() - feet);
  const float ahead = glm::dot(offset, towardEye);
  if (ahead <= 0) return 1;

  const float sightHeight = ahead * (eye.y - feet.y) / glm::length(Flat(eye - feet));
  const float besideBy = glm::length(offset - towardEye * ahead) - bounds.Size().x / 2;
  const float clearance = std::max({besideBy, sightHeight - bounds.max.y, kFadeDistance - ahead});
  return glm::mix(kFaintest, 1.0f, glm::smoothstep(0.0f, kFadeDistance, clearance));
}

}  // namespace engine
