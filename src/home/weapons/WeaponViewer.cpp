/*
 * Shows one weapon model at a time, turns the models, and plays the reveal after an unlock.
 * UnlockWeapon opens the reveal and, when its tweens are done, sets canClick, without which Hide
 * does nothing.
 */
#include "home/weapons/WeaponViewer.h"

#include "core/MainData.h"

namespace home {

namespace {

constexpr float kTurnSeconds = 10;
constexpr float kGrowSeconds = 0.5f;
constexpr float kButtonFadeSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

void WeaponViewer::Describe(Schema<WeaponViewer>& schema) {
  FIELDS(schema, weapons, aura, unlockWeaponPanel, weaponViewer, nextButton, canClick);
  METHODS(schema, Hide);
}

void WeaponViewer::OnFirstFrame() { ShowOnly(Activity().currentWeapon); }

void WeaponViewer::ShowOnly(int weaponID) const {
  for (int id = 0; id < std::ssize(weapons); ++id) weapons[id]->SetActive(id == weaponID);
}

void WeaponViewer::Spin(bool state) {
  // Hidden models turn too, so ShowOnly can switch to another without starting its spin.
  // Cancelling first keeps a repeated call from stacking spins.
  for (Object* model : weapons) {
    tween::CancelAll(*model);
    if (state) tween::Spin(this, *model, kUp, 360, kTurnSeconds).Forever(Tween::Loop::Restart);
  }
}

void WeaponViewer::UnlockWeapon() {
  unlockWeaponPanel->SetActive(true);
  aura->SetActive(true);
  weaponViewer->SetLocalScale(0);
  // The button fades in only after the growth, so Hide is accepted about 1 second after the reveal
  // opens.
  tween::Scale(this, *weaponViewer, 1, kGrowSeconds).With(Ease::InOutCubic).Then([this] {
    tween::Member(this, nextButton, &CanvasGroup::alpha, 1, kButtonFadeSeconds).Then([this] { canClick = true; });
  });
}

void WeaponViewer::Hide() {
  // Cleared now: a second tap's shrink would end during the next reveal and close that too.
  if (!std::exchange(canClick, false)) return;
  tween::Scale(this, *weaponViewer, 0, kShrinkSeconds).With(Ease::InOutCubic).Then([this] {
    // Reset so that the next reveal can fade the button in from 0.
    nextButton->alpha = 0;
    aura->SetActive(false);
    unlockWeaponPanel->SetActive(false);
  });
}

}  // namespace home
