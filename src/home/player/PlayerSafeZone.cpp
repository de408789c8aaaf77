/*
 * Moves the walker at home, works out whether a tree is in reach, and passes his contacts with
 * areas on as Trigger and Exit. Each fixed step shifts the record of where he stood, and a new
 * contact is checked against it to tell whether he came to the area or the area came to him. In
 * the second case the area goes into underfoot_, and its exit is kept from it as well.
 */
#include "home/player/PlayerSafeZone.h"

#include "core/sound/AudioManager.h"
#include "engine/physics/Physics.h"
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
  // The base's OnFirstFrame is not called, as it would free him at once.
  canMove = false;
  arrival_ = After(kArrivalSeconds, [this] { canMove = true; });
}

void PlayerSafeZone::OnFixedStep() {
  // After steps at A, B and C, stoodAt_ is B and standsAt_ is C.
  stoodAt_ = std::exchange(standsAt_, Position());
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
  // While he is locked Move returns early, so the walking animation has to be stopped here.
  anim->SetFloat("speed", 0);
}

void PlayerSafeZone::SoundStepFX() { AudioManager::instance->PlayBaseSound("Sell", /*canpitch=*/true); }

// Portals watch their own way in.
void PlayerSafeZone::OnContactEnter(Collider& other) {
  const Object& area = other.Owner();
  if (area.tag != Tag::Zone) return;
  if (StoodOn(other)) {
    underfoot_.emplace_back(&other);
    return;
  }
  inZone = true;
  if (auto* trigger = area.Get<ITrigger>()) trigger->Trigger();
}

// Whether he would have touched it where he stood a step ago: then it is the area that came.
bool PlayerSafeZone::StoodOn(const Collider& area) const {
  // Until the second fixed step there is no earlier place, and a contact counts as his own step.
  if (!stoodAt_) return false;
  // Carries the collider's offset back to the old place: feet at height 2, centre at 3 and old
  // feet at 1.5 give 2.5.
  const Vec3 body = *stoodAt_ + characterController->WorldCenter() - Position();
  const std::vector<Collider*> touched = Physics::OverlapSphere(body, characterController->WorldRadius());
  return std::ranges::find(touched, &area) != touched.end();
}

void PlayerSafeZone::OnContactExit(Collider& other) {
  if (other.Owner().tag != Tag::Zone) return;
  // Entries whose collider is gone would match no exit and stay in the list.
  std::erase_if(underfoot_, [](const Ref<Collider>& area) { return !area; });
  if (const auto untold = std::ranges::find(underfoot_, &other, &Ref<Collider>::Get); untold != underfoot_.end()) {
    underfoot_.erase(untold);
    // inZone stays as it is, since this area did not set it.
    return;
  }
  inZone = false;
  if (auto* exit = other.Owner().Get<IExit>()) exit->Exit();
}

}  // namespace home
