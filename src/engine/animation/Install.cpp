/*
 * Registers the animation components, the two concrete rigs with Rig as their base, and installs
 * the AnimationSystem in the engine.
 */
#include "engine/Install.h"

#include "engine/animation/AnimationSystem.h"

namespace engine {

void InstallAnimation(Engine& engine) {
  Register<Animator>();
  Register<ClipPlayer>();
  Register<Rig>();
  Register<AimRig, Rig>();
  Register<TwoBoneRig, Rig>();
  Register<TargetGroup>();
  Register<VirtualCamera>();
  Register<CameraBlender>();
  engine.Install(std::make_unique<AnimationSystem>());
}

}  // namespace engine
