#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

// A stick that appears under a finger put down in its rectangle. The direction keys and Ui::HoldStick push it too.
class Joystick : public Control {
 public:
  static void Describe(Schema<Joystick>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Press(Vec2 point) override;
  void Drag(Vec2 point) override;
  void Release(bool tapped) override;

  // Right and up, no longer than 1. Zero while the stick is hidden or covered.
  Vec2 Direction() const { return direction_; }

  // Its ring is on the screen: a finger or the keys are on it.
  bool IsShown() const { return ring->Owner().IsActiveSelf(); }

  // A finger is on it: pressed and not let go, nor hidden since.
  bool IsHeld() const { return origin_.has_value(); }

  // Once a frame, with the push that counts when no finger is down.
  void Update(Vec2 otherPush);

  Ref<Rect> ring;          // shown only while the stick is in use
  Ref<Rect> knob;          // a child of the ring
  float radius = 120;      // canvas units of travel for a full push
  float deadZone = 0.08f;  // of the radius

 private:
  void Show(bool inUse);

  std::optional<Vec2> origin_;  // where the finger went down
  Vec2 home_{0};                // where the ring is when the keys push it
  Vec2 fingerPush_{0};
  Vec2 direction_{0};
};

}  // namespace engine
