/*
 * Switches a mission row between progress, claimable and claimed. The two finished looks share
 * ShowComplete, which swaps the progress bar for the completion text; the claimed look then dims
 * the row and stops its input. Nothing here brings the bar back, so a row only moves forward.
 */
#include "home/daily/Dailytask.h"

namespace home {

namespace {

constexpr Color kClaimedTint{0xB0 / 255.0f, 0xB0 / 255.0f, 0xB0 / 255.0f, 1};
constexpr Color kClaimedInk{0x2E / 255.0f, 0x40 / 255.0f, 0x6D / 255.0f, 1};
constexpr float kClaimedAlpha = 0.85f;

}  // namespace

void Dailytask::Describe(Schema<Dailytask>& schema) {
  FIELDS(schema, taskname, progress_bar, progressSlider, claim_bttn, task, complete_text, progress, rewardAmount,
         canvasGroup);
}

void Dailytask::ShowProgress(float current, float target) const {
  progress->text = FormatWhole(current) + "/" + FormatShortest(target);
  progressSlider->SetMaxValue(target);
  progressSlider->SetValue(current);
}

void Dailytask::ShowClaimable(const Asset<Picture>& background) const { ShowComplete(background, /*claimable=*/true); }

void Dailytask::ShowClaimed(const Asset<Picture>& background) const {
  ShowComplete(background, /*claimable=*/false);
  task->color = kClaimedTint;
  complete_text->Get<Text>()->color = kClaimedInk;
  canvasGroup->alpha = kClaimedAlpha;
  canvasGroup->interactable = false;
}

void Dailytask::ShowComplete(const Asset<Picture>& background, bool claimable) const {
  task->sprite = background;
  progress_bar->SetActive(false);
  complete_text->SetActive(true);
  // Hiding the button on a claimed row keeps its reward from being claimed again.
  claim_bttn->Owner().SetActive(claimable);
}

}  // namespace home
