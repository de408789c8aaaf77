#include "home/player/PlayerSafeZone.h"

#include "core/sound/AudioManager.h"
#include "home/player/Zone.h"
#include "home/wallet/Tag.h"

namespace home {

namespace {

constexpr float kArrivalSeconds = 0.5f;

}  // namespace

void PlayerSafeZone::Describe(Schema<PlayerSafeZone>& schema) {
  FIELDS(schema, range, Env, interactPostion, inZone, hasAxe);
  METHODS(schema, SoundStepFX);
}

void PlayerSafeZone::OnFirstFrame() {
  InitializePlayerStat();
  canMove = false;
  arrival_ = After(kArrivalSeconds, [this] { canMove = true; });
}

void PlayerSafeZone::OnFixedStep() {
  Detect(interactPostion->Position(), range, Env);
  const auto isTree = [](const Collider* found) { return found->Owner().tag == Tag::Env; };
  anim->SetBool("chop", hasAxe && std::ranges::any_of(interactObject, isTree));
}

void PlayerSafeZone::Move() {
  Player::Move();
  TurnTowardMoveDir();
}

void PlayerSafeZone::StopMoving(bool state) {
  if (!state) arrival_.Stop();  // or the end of the arrival would undo this lock
  canMove = state;
  anim->SetFloat("speed", 0);
}

void PlayerSafeZone::SoundStepFX() { AudioManager::instance->PlayBaseSound("Sell", /*canpitch=*/true); }

void PlayerSafeZone::OnContactEnter(Collider& other) {
  const Object& area = other.Owner();
  if (area.tag == Tag::Zone) inZone = true;
  if (area.tag != Tag::Zone && area.tag != Tag::Gate) return;
  if (auto* trigger = area.Get<ITrigger>()) trigger->Trigger();
}

void PlayerSafeZone::OnContactExit(Collider& other) {
  if (other.Owner().tag != Tag::Zone) return;
  inZone = false;
  if (auto* exit = other.Owner().Get<IExit>()) exit->Exit();
}

}  // namespace home
