#include "home/portals/Gate.h"

#include "core/MainData.h"
#include "home/player/PlayerSafeZone.h"
#include "home/wallet/CurrencyManager.h"
#include "home/world/GameplayManager.h"
#include "services/ads/AdsCD.h"
#include "services/remote/Analytics.h"

namespace {

constexpr float kDrawInSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;

// The tutorial's steps that send the player into a portal.
constexpr int kFirstRunStep = 3;
constexpr int kSecondRunStep = 8;

bool IsDone(int step) { return Data::RowOf(Record().tasks, step).isDone; }

void EndStep(int step, const std::string& eventName) {
  Data::RowOf(Record().tasks, step).isDone = true;
  Activity().lastTask = step + 1;
  Record().Save();
  Analytics::Send(eventName);
}

void EndTutorialSteps() {
  if (Activity().finishPrologue != 1) return;
  if (!IsDone(kFirstRunStep)) EndStep(kFirstRunStep, "Tutorial_Step5_End");
  if (!IsDone(kSecondRunStep) && IsDone(kSecondRunStep - 1)) {
    Activity().finishTutorial = 1;
    EndStep(kSecondRunStep, "Tutorial_Step10_End");
  }
}

}  // namespace

void Gate::Trigger() {
  if (std::exchange(overlay->blocksTouches, true)) return;  // he is on his way already
  GameplayManager::instance->Walker().StopMoving(false);
  CurrencyManager::instance->gate = id;
  AdsCD::instance->isInGame = true;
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
