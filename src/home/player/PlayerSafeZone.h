#pragma once

#include "home/player/Player.h"

namespace home {

// The hunter at home: he walks, and tells the areas that he steps onto and off. An area that appears under him, or
// grows until it reaches him, is not told: it waits until he has stepped off it and onto it again.
class PlayerSafeZone : public Player {
 public:
  static void Describe(Schema<PlayerSafeZone>& schema);
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  void Move() override;

  // False locks the walker, true frees him.
  void StopMoving(bool state);
  void SoundStepFX();

  float range = 0;  // of the sphere within which he can chop
  LayerMask Env;
  Ref<Object> interactPostion;
  bool inZone = false;
  bool hasAxe = false;  // he finds it in the prologue

 private:
  RoutineHandle arrival_;
  bool StoodOn(const Collider& area) const;  // already at the fixed step before this one

  std::optional<Vec3> stoodAt_, standsAt_;  // his feet at the last fixed step but one, and at the last
  std::vector<Ref<Collider>> underfoot_;    // areas that came to him, untold
};

}  // namespace home
