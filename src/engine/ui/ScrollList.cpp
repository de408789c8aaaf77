/*
 * Moves a list's content by finger, wheel and momentum. Drag shifts the content at once and adds
 * up the distance, which OnFrame turns into a speed while the finger holds; after Release that
 * speed carries the content on and dies away. All of them move it through SetOffset, which clamps.
 */
#include "engine/ui/ScrollList.h"

#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 140;
constexpr float kFriction = 3.5f;    // per second
constexpr float kSpeedSensing = 25;  // per second: how fast the measured speed follows the finger
constexpr float kRestingSpeed = 10;  // units a second

}  // namespace

void ScrollList::Describe(Schema<ScrollList>& schema) {
  FIELDS(schema, content, horizontal);
  schema.Readout<&ScrollList::Offset>("offset");
}

void ScrollList::OnEnable() {
  Control::OnEnable();
  speed_ = 0;
}

void ScrollList::OnFrame() {
  const float seconds = Time::RealDelta();
  if (!held_) {
    // The exponential makes the slowdown independent of the frame rate: after one second about 3%
    // of the speed is left.
    speed_ = std::abs(speed_) < kRestingSpeed ? 0 : speed_ * std::exp(-kFriction * seconds);
    SetOffset(Offset() + speed_ * seconds);  // at rest too, since the content may have shrunk
  } else if (seconds > 0) {
    // Emptying `dragged_` counts each distance once. A finger that rests pulls the speed towards
    // 0, so a pause before letting go leaves little throw.
    speed_ = glm::mix(std::exchange(dragged_, 0.0f) / seconds, speed_, std::exp(-kSpeedSensing * seconds));
  }
}

void ScrollList::Press(Vec2 point) {
  held_ = true;
  finger_ = ToLocal(point);
  speed_ = dragged_ = 0;
}

void ScrollList::Drag(Vec2 point) {
  const Vec2 finger = ToLocal(point);
  // `finger_` moves on even while the list is not interactable, so the content doesn't jump once
  // it is.
  const float distance = Along(finger - std::exchange(finger_, finger));
  if (!IsInteractable()) return;
  dragged_ += distance;
  SetOffset(Offset() + distance);
}

void ScrollList::Release(bool /*tapped*/) { held_ = false; }

void ScrollList::Wheel(float notches) {
  if (!IsInteractable()) return;
  speed_ = 0;
  SetOffset(Offset() - notches * kUnitsPerNotch);
}

float ScrollList::Offset() const { return Along(content->AnchoredPosition()); }

void ScrollList::SetOffset(float offset) {
  const float inRange = std::clamp(offset, 0.0f, Range());
  // The signs mirror those in Along, so Offset() reads back what was set here.
  content->SetAnchoredPosition(horizontal ? Vec2(-inRange, 0) : Vec2(0, inRange));
}

float ScrollList::Range() const { return std::max((content->Size() - GetRect().Size())[horizontal ? 0 : 1], 0.0f); }

}  // namespace engine
