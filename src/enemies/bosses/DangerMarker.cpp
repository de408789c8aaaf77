/*
 * Places pooled marks on the ground and tracks whether the player stands on one, through the enter
 * and exit contacts of its trigger.
 */
#include "enemies/bosses/DangerMarker.h"

#include "core/pools/ObjectPooling.h"
#include "engine/animation/ClipPlayer.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr Vec3 kLyingFlat{90, 0, 0};

}  // namespace

void DangerMarker::Init(const Vec3& pos) {
  Owner().SetPosition(pos);
  Owner().SetRotation(FromAngles(kLyingFlat));
  Owner().SetActive(true);
}

void StrikeMarker::OnContactEnter(Collider& other) {
  if (Player::Is(other)) isPlayerIn = true;
}

void StrikeMarker::OnContactExit(Collider& other) {
  if (Player::Is(other)) isPlayerIn = false;
}

StrikeMarker& StrikeMarker::Show(std::string_view path, const Vec3& position) {
  return *Ref(ObjectPooling::Show(path, position).Get<StrikeMarker>());
}

// Read from the clip on the same object, so the template must carry a ClipPlayer with a clip.
float StrikeMarker::Seconds() const { return Owner().Get<ClipPlayer>()->clip->length; }

void ShowGroundImpact(const Vec3& position) { ObjectPooling::Show("Prefabs/VFX/Ground Impact", position); }

}  // namespace combat
