#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// Bends joints toward a target after the clips have posed them. Aim rigs go first, then two-bone rigs.
class Rig : public Component {
 public:
  static void Describe(Schema<Rig>& schema);

  // The engine calls these before and after the clips.
  void Release();
  void Advance();

  void OnDisable() override;

  Ref<Object> target;
  float weight = 0;        // 0..1; what is shown follows it
  float easeTime = 0.12f;  // seconds that it takes from 0 to 1

 protected:
  virtual void Solve(float share) = 0;

  // Turns the joint, in world space, until the next Release.
  void Turn(Object& joint, const Quat& turn);

 private:
  struct Bend {
    Ref<Object> joint;
    Quat before;
    Quat after;
  };

  std::vector<Bend> bends_;
  float shownWeight_ = 0;
};

// Turns a joint so that an axis points at the target.
class AimRig : public Rig {
 public:
  static void Describe(Schema<AimRig>& schema);

  void OnEnable() override;

  Ref<Object> joint;
  Vec3 axis = kForward;  // in the joint's space
  float maxAngle = 90;   // degrees

 private:
  void Solve(float share) override;
};

// Bends a limb so that its tip reaches the target, or points at one that is too far.
class TwoBoneRig : public Rig {
 public:
  static void Describe(Schema<TwoBoneRig>& schema);

  void OnEnable() override;

  Ref<Object> root;
  Ref<Object> mid;
  Ref<Object> tip;

 private:
  void Solve(float share) override;
};

}  // namespace engine
