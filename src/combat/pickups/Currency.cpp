/*
 * A pick-up jumps to its landing place, rests, then steps toward the hunter every frame until it
 * touches him and sends its number.
 */
#include "combat/pickups/Currency.h"

#include "core/Observer.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kRestSeconds = 2;
constexpr float kStepPerFrame = 0.5f;

}  // namespace

void Currency::Init(int amount) {
  number = amount;
  // Pick-ups come from a pool, and an old trail would stretch from the last place.
  if (trail) trail->Clear();
}

void Currency::Throw(const Vec3& landing, float height, float seconds) {
  flight_ = tween::Jump(this, Owner(), landing, height, seconds);
}

void Currency::OnFrame() {
  timer += Time::Delta();
  // The 2 seconds include the jump, which takes at most 1 in the showers defined.
  if (timer <= kRestSeconds) return;
  const Vec3 step = Normalized(Player::instance->Position() - Position()) * kStepPerFrame;
  Owner().SetPosition(Position() + Owner().Rotation() * step);
}

void Currency::OnContactEnter(Collider& other) {
  if (!Player::Is(other)) return;
  Observer::Instance->Notify(Topic(), number);
  Owner().SetActive(false);
}

std::string_view EssencesCurrency::Topic() const { return EventName::GetEssences; }
std::string_view RunesCurrency::Topic() const { return EventName::GetRunes; }

}  // namespace combat
