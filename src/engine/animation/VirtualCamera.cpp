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
  // It backs off at once, so that nothing it fits leaves the picture, and comes in again gently.
  const float needed = BackOffNeeded();
  backOff_ = needed > backOff_ ? needed : glm::mix(needed, backOff_, lagKept);
  // Standing aside from the line of sight through what it follows puts that at the frame's middle.
  const float away = distance + backOff_;
  const Vec2 aside = (frame.Center() * 2.0f - 1.0f) * Spread() * away;
  const Quat turn = Owner().Rotation();
  Owner().SetPosition(tracked_ + offset - Owner().Forward() * away - turn * kRight * aside.x - turn * kUp * aside.y);
}

Vec2 VirtualCamera::Spread() const {
  const Vec2 screen = Engine::Current().Device().ScreenSize();
  return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

float VirtualCamera::BackOffNeeded() const {
  const auto* group = follow->Get<TargetGroup>();
  if (!group) return 0;
  // A point `seen` from the followed point, at `away` behind it, is drawn at `middle + seen.xy / ((seen.z + away) *
  // spread)` of the screen's half-sizes, since the camera stands aside by `middle * away * spread`. It is in the frame
  // while that is within `half` of the middle.
  const Vec2 spread = Spread();
  const Vec2 middle = frame.Center() * 2.0f - 1.0f;
  const Vec2 half = glm::max(frame.Size(), Vec2(0.05f));
  float needed = 0;
  for (const TargetGroup::Entry& entry : group->entries) {
    if (!entry.Counts()) continue;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 within{corner & 1 ? entry.figureMax.x : entry.figureMin.x,
                        corner & 2 ? entry.figureMax.y : entry.figureMin.y,
                        corner & 4 ? entry.figureMax.z : entry.figureMin.z};
      const Vec3 point = entry.target->Position() + within;
      const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - follow->Position() - offset);
      const Vec2 depth = (glm::abs(Vec2(seen) - middle * spread * seen.z) + entry.radius) / (half * spread);
      needed = std::max(needed, std::max(depth.x, depth.y) - seen.z - distance);
    }
  }
  return std::min(needed, maxBackOff);
}

}  // namespace engine
