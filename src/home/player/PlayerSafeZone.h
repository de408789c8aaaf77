#pragma once

#include "home/player/Player.h"

namespace home {

// The hunter at home: he walks, and tells the areas that he enters and leaves.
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
};

}  // namespace home
