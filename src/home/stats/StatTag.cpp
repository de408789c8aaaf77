/*
 * Lights a stat row, and for a flash also swells it, shrinks it back and puts the light out.
 */
#include "home/stats/StatTag.h"

#include "core/sound/AudioManager.h"

namespace home {

namespace {

constexpr Color kLitFrame{1, 254 / 255.0f, 155 / 255.0f, 155 / 255.0f};
constexpr float kFlashScale = 1.15f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.15f;

}  // namespace

void StatTag::Light() const {
  AudioManager::instance->PlayUISound("Click");
  outline->SetActive(true);
  mainFrame->color = kLitFrame;
}

void StatTag::Flash() {
  Light();
  // A flash may begin during another. Dropping the old tweens and resetting the size keeps the two
  // from fighting over the scale.
  tween::CancelAll(Owner());
  Owner().SetLocalScale(1);
  tween::Scale(this, Owner(), kFlashScale, kGrowSeconds);
  tween::Scale(this, Owner(), 1, kShrinkSeconds).Delay(kGrowSeconds).Then([this] {
    mainFrame->color = kWhite;
    outline->SetActive(false);
  });
}

}  // namespace home
