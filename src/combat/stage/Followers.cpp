/*
 * Each frame these components place or steer their own objects by the hunter's position, read
 * straight from Player::instance, which must be set by then. The midpoint one also needs the
 * loaded map and its boss while the boss fight is on.
 */
#include "combat/stage/Followers.h"

#include "combat/map/Map.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "enemies/bosses/Boss.h"
#include "engine/physics/Body.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr Vec3 kLampOffset{-1, 2.5f, 2};
constexpr float kLampCatchUp = 7.5f;  // share of the way, a second
constexpr Vec3 kDroppedLampAngles{5, 0, 0};
constexpr Vec3 kDroppedLampSpin{0, 0, -170};  // degrees a second: it lands on its side

}  // namespace

void LightFollowPlayer::OnFrame() {
  const Vec3 place = Player::instance->Position() + kLampOffset;
  // Covers a share of the gap that is left, so the lamp slows as it nears its place: a frame of
  // 0.02 s closes 0.15 of it. The clamp keeps a long frame from overshooting.
  Owner().SetPosition(glm::mix(Position(), place, Clamp01(Time::Delta() * kLampCatchUp)));
}

void LightFollowPlayer::Drop() {
  Owner().SetRotation(FromAngles(kDroppedLampAngles));
  Owner().Add<Body>().AddSpin(kDroppedLampSpin);
  Ref(Owner().Get<Collider>())->isTrigger = false;
  VFX->SetActive(false);
  // Stops OnFrame, which would otherwise keep pulling the fallen lamp back to the hunter.
  SetEnabled(false);
}

void CircleLineFollowPlayer::OnFrame() { Owner().SetPosition(Player::instance->Position()); }

void Centerpoint::OnFrame() {
  if (Stage().State != CombatSceneState::BossFighting) return;
  Owner().SetPosition((Player::instance->Position() + Stage().currentMap->boss->Position()) / 2.0f);
}

void FollowerController::OnFrame() { agent->SetDestination(Player::instance->Position()); }

}  // namespace combat
