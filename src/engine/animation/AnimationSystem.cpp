/*
 * Advances the animation components phase by phase, in an order where later steps read what
 * earlier ones wrote.
 */
#include "engine/animation/AnimationSystem.h"

namespace engine {
namespace {

template <class T>
void AdvanceAll(Roster<T>& roster) {
  roster.ForEach([](T& member) { member.Guarded([&] { member.Advance(); }); });
}

}  // namespace

void AnimationSystem::Run(Phase phase) {
  if (phase == Phase::Animation) {
    // Both kinds of rig let go before anything is posed, and take hold again after animators and
    // clip players have written their poses.
    for (Roster<Rig>* rigs : {&twoBoneRigs, &aimRigs}) rigs->ForEach([](Rig& rig) { rig.Release(); });
    AdvanceAll(animators);
    AdvanceAll(clipPlayers);
    AdvanceAll(aimRigs);
    AdvanceAll(twoBoneRigs);
    // Last, so that a shot leaves the muzzle where the player sees it.
    animators.ForEach([](Animator& animator) { animator.CallEvents(); });
    clipPlayers.ForEach([](ClipPlayer& player) { player.CallEvents(); });
  } else if (phase == Phase::Cameras) {
    // A blender reads the positions and rotations of the cameras, so it has to come after them.
    AdvanceAll(groups);
    AdvanceAll(cameras);
    blenders.ForEach([this](CameraBlender& blender) { blender.Advance(cameras); });
  }
}

}  // namespace engine
