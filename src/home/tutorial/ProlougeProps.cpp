/*
 * Waits for canMove, then flies the item once to where the walker stood at take-off, opens its
 * popup through Tutorials and hides the item.
 */
#include "home/tutorial/ProlougeProps.h"

#include "core/sound/AudioManager.h"
#include "home/tutorial/Tutorials.h"
#include "home/world/GameplayManager.h"

namespace home {

namespace {

constexpr float kCatchHeight = 0.5f;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void ProlougeProps::OnFrame() {
  // Clearing the flag as it is read keeps later frames from starting further flights.
  if (!std::exchange(canMove, false)) return;
  const Vec3 hands = GameplayManager::instance->player->Position() + kUp * kCatchHeight;
  tween::Move(this, Owner(), hands, kFlightSeconds).With(Ease::InCubic).Then([this] {
    AudioManager::instance->PlayUISound("LevelUp");
    Tutorials::instance->ShowProlougeProps(id);
    Owner().SetActive(false);
  });
}

}  // namespace home
