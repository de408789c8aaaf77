/*
 * Decides on each Track call whether the target is out of view, fades the badge when that answer
 * changes, and moves it for as long as it is needed.
 */
#include "home/ui/OffScreenMarker.h"

#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace home {

namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

void OffScreenMarker::Track(const Object* target) {
  const bool needed = target && !IsInView(*target);
  // The exchange stores the new state and returns the old one, so a fade starts on a change and
  // not on every frame.
  if (std::exchange(isShowIndicator, needed) != needed) Fade(needed);
  if (needed) PlaceToward(target->Position());
}

bool OffScreenMarker::Shows(const Vec3& point) const {
  Region screen{Vec2(0), Canvas::ScreenSize()};
  if (bar) screen.max.y = std::min(screen.max.y, bar->WorldBounds().min.y);
  const Vec3 seen = Canvas::FromWorld(point);
  return seen.z > 0 && screen.Contains(Vec2(seen));
}

void OffScreenMarker::Fade(bool shown) {
  CanvasGroup* group = Owner().Get<CanvasGroup>();
  tween::CancelAll(*group);
  if (shown) group->alpha = 0;
  Owner().SetActive(true);
  tween::Member(this, group, &CanvasGroup::alpha, shown ? 1.0f : 0.0f, kFadeSeconds).Then([this, shown] {
    Owner().SetActive(shown);
  });
}

void OffScreenMarker::PlaceToward(const Vec3& point) {
  const Vec2 middle = Canvas::ScreenSize() / 2.0f;
  // Half the badge is taken off, so that it stops whole at the edge. On a screen 1000 wide, a
  // badge 100 wide gets at most 450 from the middle.
  const Vec2 reach = middle - Owner().Get<Rect>()->Size() / 2.0f;
  const Vec3 seen = Canvas::FromWorld(point);
  const Vec2 way = (Vec2(seen) - middle) * (seen.z < 0 ? -1.0f : 1.0f);  // what is behind the camera is seen mirrored
  Owner().SetPosition(Vec3(middle + glm::clamp(way, -reach, reach), 0));
  if (needle) needle->SetLocalRotation(FromAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))}));
}

}  // namespace home
