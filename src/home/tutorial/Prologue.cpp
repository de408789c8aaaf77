// The tutorial's popup with the turning item: for what each chest yields, and for the lighting of the lamp.

#include "core/sound/AudioManager.h"
#include "home/player/PlayerSafeZone.h"
#include "home/stats/StatManager.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/ui/Amounts.h"
#include "home/world/GameplayManager.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPictureSeconds = 0.75f;  // to grow or shrink
constexpr float kBeforeLampStepSeconds = 0.5f;

constexpr float kFlourishDegrees = 540;
constexpr float kFlourishSeconds = 1;
constexpr float kTurnSeconds = 4;

constexpr float kCountSeconds = 1;
constexpr float kAdmireSeconds = 2;

PlayerSafeZone& Walker() { return GameplayManager::instance->Walker(); }

// Seconds that the lamp will burn on the first run: the light stat at level 0.
float FirstLight() { return StatManager::instance->playerStat->stats.at(PlayerStat::kLight).ValueAt(0); }

}  // namespace

// --- What the walker carries ---

void Tutorials::HandOver(int id) {
  // The id kAxe gives the axe and every other id gives the lamp. ShowWhatIsEarned also calls this,
  // to hand both back on a later entry.
  if (id == kAxe) {
    Walker().hasAxe = true;
  } else {
    carriedLamp->SetActive(true);
    Walker().anim->SetBool("lamp", true);
  }
}

void Tutorials::KindleCarriedLamp(bool lit) {
  for (Object* part : carriedFire) part->SetActive(lit);
}

// --- The chests' items ---

void Tutorials::ShowProlougeProps(int id) { Start(PresentItem(id)); }

// The wait comes before anything is changed. PutOnStand overwrites targetprops, and PutPopupAway
// hides just the model held there, so an item put up too early would leave the one before it
// showing. The close button appears 1 s after the fade starts: 0.25 s for the popup, then 0.75 s
// for the picture.
Routine Tutorials::PresentItem(int id) {
  // The second chest may fill while he is held on it by the first item's popup.
  while (earnedPopupCanvas->IsRunning()) co_await NextFrame();
  Walker().StopMoving(false);
  HandOver(id);
  PutOnStand(id);
  propsCaptions.at(id)->SetActive(true);
  FadeIn(*earnedPopupCanvas, kOpenSeconds);
  co_await Seconds(kOpenSeconds);
  TurnItem();
  ShowPicture().Then([this] { closeButton->SetActive(true); });
}

void Tutorials::CloseProlougeProps() {
  // closing_ stays true through the half-second fade until PutPopupAway clears it, so a second tap
  // can't count the same item twice.
  if (std::exchange(closing_, true)) return;
  Walker().StopMoving(true);
  tween::Member(this, earnedPopupCanvas, &CanvasGroup::alpha, 0, kFadeSeconds).Then([this] {
    PutPopupAway();
    ++itemsSeen_;
    UnlockCheck();
  });
}

void Tutorials::UnlockCheck() {
  // Open chests are not enough, as each item's popup must also have been closed. With both chests
  // open and one popup closed, itemsSeen_ is 1 and the step goes on. The IsDone test keeps the
  // step from ending twice.
  const bool bothSeen = unlocked[0] && unlocked[1] && itemsSeen_ >= std::ssize(unlocked);
  if (!bothSeen || TutorialStep::IsDone(TutorialStep::kChests)) return;
  TutorialStep::End(TutorialStep::kChests);
  DoFunction(kBeforeLampStepSeconds, [this] { LightUp(); });
}

// --- Lighting the lamp ---

void Tutorials::ShowLightUp() {
  // A popup that is already up turns the call away, so stepping on the area again doesn't start a
  // second sequence over the first.
  if (earnedPopupCanvas->IsRunning()) return;
  Walker().StopMoving(false);
  guide->Dismiss();
  FadeOut(*prologuePopupCanvas, kFadeSeconds);
  Analytics::Send("Tutorial_Step3_End");
  Analytics::Send("Tutorial_Step4_Start");
  Start(PlayLampSequence());
}

// Takes 5.5 s in all: 0.5 to fade in, 0.75 for the picture, 1 to count, 2 to admire, 0.75 to
// shrink and 0.5 to fade out. The walker, held since ShowLightUp, is let go at the end.
Routine Tutorials::PlayLampSequence() {
  PutOnStand(kLamp);
  FadeIn(*earnedPopupCanvas, kFadeSeconds);
  co_await Seconds(kFadeSeconds);

  TurnItem();
  ShowPicture();
  showlightTime->SetActive(true);
  co_await Seconds(kPictureSeconds);

  fire->SetActive(true);
  KindleCarriedLamp(true);
  lampZone->SetActive(false);
  AudioManager::instance->PlayUISound("LevelUp");
  tween::Number(this, 0, FirstLight(), kCountSeconds,
                [this](float seconds) { lightTime_Text->text = FormatWhole(seconds) + "s"; });
  co_await Seconds(kCountSeconds);

  isComplete = true;
  co_await Seconds(kAdmireSeconds);
  tween::Scale(this, propsRenderTextureUICanvas->Owner(), 0, kPictureSeconds).With(Ease::InBack);
  co_await Seconds(kPictureSeconds);
  FadeOut(*earnedPopupCanvas, kFadeSeconds);
  co_await Seconds(kFadeSeconds);

  Analytics::Send("Tutorial_Step4_End");
  // Set before End, because End saves. The next entry then finds the prologue finished and
  // lastTask at 3, which resumes with the same ToBattle that is called below.
  Activity().finishPrologue = 1;
  TutorialStep::End(TutorialStep::kLamp);
  PutPopupAway();
  Walker().StopMoving(true);
  ToBattle();
}

// --- The popup ---

void Tutorials::PutOnStand(int id) {
  targetprops = prolougeProps.at(id);
  targetprops->SetActive(true);
}

void Tutorials::TurnItem() {
  const auto face = [this](float degrees) { targetprops->SetLocalRotation(AroundY(degrees)); };
  // Both tweens are kept in spinPropId in turn, so PutPopupAway cancels whichever is running. The
  // endless turn goes from 540 to 900 degrees, which both face the same way as 180, so its restart
  // doesn't show.
  spinPropId = tween::Number(this, 0, kFlourishDegrees, kFlourishSeconds, face).Then([this, face] {
    spinPropId =
        tween::Number(this, kFlourishDegrees, kFlourishDegrees + 360, kTurnSeconds, face).Forever(Tween::Loop::Restart);
  });
}

Tween Tutorials::ShowPicture() {
  propscamera->SetActive(true);
  FadeIn(*propsRenderTextureUICanvas, kFadeSeconds);
  Object& picture = propsRenderTextureUICanvas->Owner();
  picture.SetLocalScale(0);
  return tween::Scale(this, picture, 1, kPictureSeconds).With(Ease::OutBack);
}

void Tutorials::PutPopupAway() {
  spinPropId.Cancel();
  for (Object* caption : propsCaptions) caption->SetActive(false);
  for (Object* part : {targetprops, propscamera, closeButton}) part->SetActive(false);
  propsRenderTextureUICanvas->Owner().SetActive(false);
  earnedPopupCanvas->Owner().SetActive(false);
  closing_ = false;
}

}  // namespace home
