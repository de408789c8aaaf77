#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Lets its object fall and tumble onto the ground and the scenery; bodies pass through each other and through all
// else. Its shape is the first collider of its object, switched on or not, or a small box when there is none.
class Body : public Component {
 public:
  static void Describe(Schema<Body>& schema);

  void OnEnable() override;

  // In world space, applied in the next fixed step; lost on a kinematic body.
  void AddForce(const Vec3& force);  // acts for that one step
  void AddImpulse(const Vec3& impulse) { impulse_ += impulse; }
  void AddSpin(const Vec3& degreesPerSecond) { spin_ += degreesPerSecond; }

  float mass = 1;
  bool gravity = true;
  bool kinematic = false;  // stays where its parent or the game puts it

 private:
  friend class Dynamics;

  Vec3 impulse_{0};
  Vec3 spin_{0};
};

}  // namespace engine
