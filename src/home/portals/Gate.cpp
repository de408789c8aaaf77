#include "home/portals/Gate.h"

#include "core/MainData.h"
#include "home/player/PlayerSafeZone.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/wallet/CurrencyManager.h"
#include "home/world/GameplayManager.h"
#include "services/ads/AdsCD.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr float kDrawInSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;

void EndTutorialSteps() {
  if (Activity().finishPrologue != 1) return;
  if (!TutorialStep::IsDone(TutorialStep::kFirstRun)) {
    TutorialStep::End(TutorialStep::kFirstRun);
    Analytics::Send("Tutorial_Step5_End");
  }
  if (TutorialStep::IsDue(TutorialStep::kSecondRun)) {
    Activity().finishTutorial = 1;
    TutorialStep::End(TutorialStep::kSecondRun);
    Analytics::Send("Tutorial_Step10_End");
  }
}

}  // namespace

void Gate::Trigger() {
  if (std::exchange(overlay->blocksTouches, true)) return;  // he is on his way already
  GameplayManager::instance->Walker().StopMoving(false);
  CurrencyManager::instance->gate = id;
  AdsCD::instance->isInGame = true;
  Tutorials::instance->guide->Dismiss();
  EndTutorialSteps();
  Analytics::Send(fmt::format("Portal_Active_{}", id + 1));
  if (camerapos) {
    DrawWalkerIn();
  } else {
    FadeOut();
  }
}

void Gate::DrawWalkerIn() {
  GameplayManager::instance->TransitionCamera(*camerapos);
  const Ref<Object> player = GameplayManager::instance->player;
  tween::Move(this, *player, gateCenter->Position(), kDrawInSeconds).Then([this, player] {
    player->SetActive(false);
    FadeOut();
  });
}

void Gate::FadeOut() {
  tween::Member(this, overlay, &CanvasGroup::alpha, 1, kFadeSeconds).Then([this] { LoadScene(); });
}

}  // namespace home
