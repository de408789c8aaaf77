/*
 * Runs the window's growing and shrinking through one tween handle, so a new direction cancels the
 * old. Both run unscaled, since they must move while the game's clock is stopped.
 */
#include "combat/ui/PausingPopUp.h"

#include "combat/stage/CombatScene_GameManager.h"

namespace combat {

namespace {

constexpr float kScaleSeconds = 0.25f;

}  // namespace

Tween PausingPopUp::GrowIn() {
  PlaySound(SoundTag::Sfx_PopupOpen);
  BasePopUp::Open();
  awaitsAnswer_ = true;
  Fitter->SetLocalScale(0);
  scaling_.Cancel();
  return scaling_ = tween::Scale(this, *Fitter, 1, kScaleSeconds).With(Ease::OutBack).Unscaled();
}

void PausingPopUp::ShrinkAway(std::function<void()> then) {
  awaitsAnswer_ = false;
  scaling_.Cancel();
  scaling_ = tween::Scale(this, *Fitter, 0, kScaleSeconds).With(Ease::InQuad).Unscaled();
  scaling_.Then([this, then = std::move(then)] {
    BasePopUp::Close();
    // Covers callers that have not resumed the game themselves, such as ReturnBase; `then` runs
    // with the clock going.
    Time::SetScale(1);
    if (then) then();
  });
}

}  // namespace combat
