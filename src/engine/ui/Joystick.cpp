/*
 * Turns a finger's offset from where it went down, or another push, into a direction. Press, Drag
 * and Release only record the finger; Update works out the direction and moves the ring and knob.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/Ui.h"

namespace engine {

void Joystick::Describe(Schema<Joystick>& schema) {
  FIELDS(schema, ring, knob, radius, deadZone);
  schema.Readout<&Joystick::Direction>("direction");
}

// Saved before Show first moves the ring under a finger.
void Joystick::OnCreate() { home_ = ring->AnchoredPosition(); }

void Joystick::OnEnable() {
  Control::OnEnable();
  Use<Ui>().Join(*this);
  Show(false);
}

void Joystick::OnDisable() {
  origin_.reset();
  direction_ = Vec2(0);
}

void Joystick::Press(Vec2 point) {
  origin_ = point;
  fingerPush_ = Vec2(0);
}

void Joystick::Drag(Vec2 point) {
  if (origin_) fingerPush_ = (point - *origin_) / radius;
}

void Joystick::Release(bool /*tapped*/) { origin_.reset(); }

void Joystick::Update(Vec2 otherPush) {
  const Vec2 push = origin_ ? fingerPush_ : otherPush;
  const float length = glm::length(push);
  const bool inUse = (origin_ || length > 0) && IsInteractable() && Use<Ui>().FindReach(Owner());
  // A push of (1, 1) is cut to length 1, while (0.5, 0) stays as it is.
  direction_ = inUse && length > deadZone ? push / std::max(length, 1.0f) : Vec2(0);
  Show(inUse);
}

void Joystick::Show(bool inUse) {
  ring->Owner().SetActive(inUse);
  if (!inUse) return;
  if (origin_) {
    ring->Owner().SetPosition(Vec3(*origin_, 0));
  } else {
    ring->SetAnchoredPosition(home_);
  }
  knob->SetAnchoredPosition(direction_ * radius);
}

}  // namespace engine
