/*
 * Holds the rosters that animation components join when they are enabled; rigs have two, so that
 * those for aiming can advance before the two-bone ones.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/CameraBlender.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TargetGroup.h"

namespace engine {

class AnimationSystem : public System {
 public:
  void Run(Phase phase) override;

  Roster<Animator> animators;
  Roster<ClipPlayer> clipPlayers;
  Roster<Rig> aimRigs;
  Roster<Rig> twoBoneRigs;
  Roster<TargetGroup> groups;
  Roster<VirtualCamera> cameras;
  Roster<CameraBlender> blenders;
};

}  // namespace engine
