#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace home {

// One row of the daily missions. As designed it shows a mission in progress.
class Dailytask : public Component {
 public:
  static void Describe(Schema<Dailytask>& schema);

  void ShowProgress(float current, float target) const;
  void ShowClaimable(const Asset<Picture>& background) const;
  void ShowClaimed(const Asset<Picture>& background) const;

  Ref<Text> taskname;
  Ref<Object> progress_bar;
  Ref<Slider> progressSlider;
  Ref<Button> claim_bttn;
  Ref<Image> task;
  Ref<Object> complete_text;
  Ref<Text> progress, rewardAmount;
  Ref<CanvasGroup> canvasGroup;

 private:
  void ShowComplete(const Asset<Picture>& background, bool claimable) const;
};

}  // namespace home
