/*
 * Animates the colour and the dissolve of an enemy's models. The tweens it starts are kept in
 * hitEffect, so that a new flash or a reset can cancel what is still running.
 */
#include "enemies/ordinary/TintedEnemy.h"

#include "enemies/Dissolve.h"

namespace combat {

namespace {

constexpr Color kFlash{1, 100 / 255.0f, 100 / 255.0f, 1};
constexpr Color kFaded{1, 1, 1, 0};
constexpr float kFlashSeconds = 0.075f;  // each way
constexpr float kResetSeconds = 0.15f;
constexpr float kDissolveSeconds = 1;

void Cancel(std::vector<Tween>& tweens) {
  for (const Tween& running : std::exchange(tweens, {})) running.Cancel();
}

}  // namespace

void TintedEnemy::HitEffect() {
  Cancel(hitEffect);
  Tint(kFlash, kFlashSeconds);
  // The delay starts this as the first tint ends: 0.075 seconds to red, then 0.075 back to white.
  Tint(kWhite, kFlashSeconds, /*delay=*/kFlashSeconds);
}

void TintedEnemy::EndHitEffect() { Tint(kWhite, kResetSeconds); }

void TintedEnemy::DeadEffect() {
  // A flash still running would pull at the same colour as the fade, so it is cancelled first.
  RestoreLook();
  if (const std::optional<float> seconds = DeathFadeSeconds()) Tint(kFaded, *seconds);
  for (const Ref<Model>& model : meshRenderer) hitEffect.push_back(Dissolve(this, *model, kDissolveSeconds));
}

void TintedEnemy::RestoreLook() {
  Cancel(hitEffect);
  for (const Ref<Model>& model : meshRenderer) {
    model->color = kWhite;
    model->_Alpha = 0;
  }
}

void TintedEnemy::Tint(const Color& color, float seconds, float delay) {
  for (const Ref<Model>& model : meshRenderer) {
    hitEffect.push_back(tween::Member(this, model, &Model::color, color, seconds).Delay(delay));
  }
}

}  // namespace combat
