#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Region.h"

namespace engine {

// A point of view that the CameraBlender can show. It looks the way its object is turned. While it follows something
// it stands at that thing's position plus `offset`, and `distance` back along its view, so that turning it orbits.
class VirtualCamera : public Component {
 public:
  static void Describe(Schema<VirtualCamera>& schema);

  void OnEnable() override;

  void Snap() { snap_ = true; }  // catches up with what it follows in this frame
  void Advance();                // the engine calls it once a frame

  int priority = 0;
  Ref<Object> follow;  // null: it stays where it is
  Vec3 offset{0};      // in world space
  float distance = 0;
  float damping = 0;        // seconds in which it makes up two thirds of its lag
  float snapDistance = 12;  // a target that jumps farther in one frame is not glided after
  float fieldOfView = 40;   // degrees, top to bottom
  float maxBackOff = 20;    // how much farther it may stand to fit a TargetGroup
  // The part of the screen, in fractions from its lower left, that a TargetGroup is fitted into. What it follows is
  // shown at its middle. Code sets it; the whole screen unless told.
  Region frame{Vec2(0), Vec2(1)};

 private:
  float BackOffNeeded() const;
  Vec2 Spread() const;  // the tangents of half the view across and up

  Ref<Object> followed_;
  Vec3 lastTarget_{0};
  Vec3 tracked_{0};
  float backOff_ = 0;
  bool snap_ = true;
};

}  // namespace engine
