/*
 * Plays a title in three seconds: it pops up to full size as its backdrop fades in, then both fade
 * out together.
 */
#include "combat/ui/EndTitle.h"

namespace combat {

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kShownSeconds = 2;

}  // namespace

void EndTitle::Open() {
  BasePopUp::Open();
  TitleZone->SetLocalScale(0);
  titleImage->alpha = 1;
  BGTitle->alpha = 0;
  tween::Scale(this, *TitleZone, 1, kFadeSeconds).With(Ease::OutBack);
  tween::Member(this, BGTitle, &CanvasGroup::alpha, 1, kFadeSeconds);
  // The delay outlasts the fade-in, so the two tweens on BGTitle do not overlap: in by 1 s, out
  // from 2 s to 3 s.
  for (CanvasGroup* group : {titleImage, BGTitle}) {
    tween::Member(this, group, &CanvasGroup::alpha, 0, kFadeSeconds).Delay(kShownSeconds);
  }
}

}  // namespace combat
