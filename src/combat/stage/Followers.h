#pragma once

#include "core/Prelude.h"
#include "engine/navigation/NavAgent.h"

namespace combat {

// The lamp that floats beside the hunter.
class LightFollowPlayer : public Component {
 public:
  static inline Ref<LightFollowPlayer> Instance;

  static void Describe(Schema<LightFollowPlayer>& schema) { FIELDS(schema, VFX); }
  void OnCreate() override { Instance = this; }
  void OnFrame() override;

  // It goes out and falls to the ground.
  void Drop();

  Ref<Object> VFX;
};

// Carries the range ring along without turning it.
class CircleLineFollowPlayer : public Component {
 public:
  void OnFrame() override;
};

// Stays midway between the hunter and the boss during their fight.
class Centerpoint : public Component {
 public:
  void OnFrame() override;
};

// Walks after the hunter.
class FollowerController : public Component {
 public:
  void OnCreate() override { agent = Owner().Get<NavAgent>(); }
  void OnFrame() override;

  Ref<NavAgent> agent;
};

}  // namespace combat
