#include "engine/animation/VirtualCamera.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Time.h"

namespace engine {

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
  FIELDS(schema, priority, follow, offset, distance, damping, snapDistance, fieldOfView, maxBackOff);
}

void VirtualCamera::OnEnable() {
  Use<AnimationSystem>().cameras.Join(this);
  Snap();
}

void VirtualCamera::Advance() {
  if (!follow) return;
  const Vec3 target = follow->Position();
  const bool jumped = follow == followed_ && glm::distance(target, lastTarget_) > snapDistance;
  const bool snaps = std::exchange(snap_, false) || jumped || damping <= 0;
  const float lagKept = snaps ? 0 : std::exp(-Time::Delta() / damping);
  followed_ = follow;
  lastTarget_ = target;
  tracked_ = glm::mix(target, tracked_, lagKept);
  backOff_ = glm::mix(BackOffNeeded(), backOff_, lagKept);
  Owner().SetPosition(tracked_ + offset - Owner().Forward() * (distance + backOff_));
}

float VirtualCamera::BackOffNeeded() const {
  const auto* group = follow->Get<TargetGroup>();
  if (!group) return 0;
  const Vec2 screen = Engine::Current().Device().ScreenSize();
  const Vec2 spread = Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
  float needed = 0;
  for (const TargetGroup::Entry& entry : group->entries) {
    if (!entry.Counts()) continue;
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (entry.target->Position() - follow->Position() - offset);
    const Vec2 depth = (glm::abs(Vec2(seen)) + entry.radius) / spread;
    needed = std::max(needed, std::max(depth.x, depth.y) - seen.z - distance);
  }
  return std::min(needed, maxBackOff);
}

}  // namespace engine
