/*
 * Runs the home world's tutorial as a chain of steps, each begun by its own method. On entry the
 * saved record decides what is already visible and carried, and Resume then picks up the step in
 * lastTask, or one of the two later hints. A step usually sends its analytics, gives the guide an
 * errand and plays timed fades. TutorialStep::End saves the step after it as the next to resume,
 * so a method here may be reached straight from the step before or on a fresh entry, and has to
 * work for both.
 */
#include "home/tutorial/Tutorials.h"

#include "home/plots/Bases.h"
#include "home/tutorial/PrologueChest.h"
#include "home/tutorial/TutorialStep.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "home/world/GameplayManager.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

using Errand = TutorialGuide::Errand;

// Anounce takes an index into this list, so the constants below must follow its order.
constexpr std::array kPrompts{"Move with the joystick", "Open Chests", "Stand near to Interact",
                              "Combine resources to craft the lamp", "Light the lamp with the Eternal Flame !"};
constexpr int kMovePrompt = 0;
constexpr int kChestsPrompt = 1;
constexpr int kFlamePrompt = 4;

constexpr float kPauseSeconds = 1;  // before a step shows anything
constexpr float kShortPauseSeconds = 0.5f;
constexpr float kSalePauseSeconds = 1.25f;
constexpr float kFadeSeconds = 1;
constexpr float kQuickFadeSeconds = 0.5f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kFirstWalkSeconds = 2;

constexpr float kChestScale = 2;
constexpr float kChestLookSeconds = 1.25f;
constexpr float kChestPromptSeconds = 4;

}  // namespace

void Tutorials::Describe(Schema<Tutorials>& schema) {
  FIELDS(schema, maxTask, guide, prologuePos, chest, lampZone, sellTower, sellZone, Gate1, UpgradeZone, unlockbase_1,
         base1, laterPlots, carriedLamp, carriedFire);
  FIELDS(schema, currenciesCanvas, gameplayTipsButton, prologuePopupCanvas, dragtomoveCanvas, upgradeLightPanelCanvas,
         prologuePopupText, coreLoopButton, canHide);
  FIELDS(schema, prolougeProps, propsCaptions, targetprops, earnedPopupCanvas, propsRenderTextureUICanvas, propscamera,
         closeButton, showlightTime, fire, lightTime_Text, isComplete);
  METHODS(schema, CloseProlougeProps);
  schema.Readout<&Tutorials::Target>("target");
}

// --- Entering the home world ---

void Tutorials::OnFirstFrame() {
  // Grown first, because the calls below read rows of tasks and Resume checks lastTask against its
  // length.
  Data::GrowTo(Record().tasks, maxTask);
  ShowWhatIsEarned();
  Resume();
}

void Tutorials::ShowWhatIsEarned() {
  const bool afterPrologue = Activity().finishPrologue != 0;
  for (Object* place : {sellTower, sellZone, Gate1}) place->SetActive(afterPrologue);
  // Until kOpenStats is done the area stays hidden here, and UpgradePopup brings it in.
  UpgradeZone->SetActive(afterPrologue && TutorialStep::IsDone(TutorialStep::kOpenStats));
  currenciesCanvas->alpha = afterPrologue ? 1 : 0;

  // Between the chests and the lamp step he carries both items, but the lamp is unlit: it is
  // kindled below only once the prologue is over.
  if (afterPrologue || TutorialStep::IsDone(TutorialStep::kChests)) {
    HandOver(kAxe);
    HandOver(kLamp);
  }
  KindleCarriedLamp(afterPrologue);

  const bool afterTutorial = Activity().finishTutorial == 1;
  for (Object* part : {unlockbase_1, gameplayTipsButton}) part->SetActive(afterTutorial);
  for (Object* plot : laterPlots) plot->SetActive(afterTutorial);
}

void Tutorials::Resume() {
  const int last = Activity().lastTask;
  // A lastTask outside the rows resumes nothing. Otherwise End(kChests), for example, leaves 2,
  // which leads to LightUp.
  if (last < 0 || last >= std::ssize(Record().tasks)) return;
  if (Activity().finishTutorial == 0) {
    RunTaskFunction(last);
  } else if (!TutorialStep::IsDone(TutorialStep::kFirstPlot)) {
    // The hints go by their done marks and not by lastTask, the plot before the weapon.
    UnlockFirstBaseTutorial();
  } else if (!TutorialStep::IsDone(TutorialStep::kUpgradeWeapon)) {
    UpgradeFirstWeaponTutorial();
  }
}

void Tutorials::RunTaskFunction(int step) {
  switch (step) {
    case TutorialStep::kMove: return Spawn();
    case TutorialStep::kChests: return GatherResource();
    case TutorialStep::kLamp: return LightUp();
    case TutorialStep::kFirstRun: return ToBattle();
    case TutorialStep::kSale: return Sell();
    case TutorialStep::kOpenStats: return UpgradePopup();
    case TutorialStep::kBuyLight: return UpgradeLight();
    case TutorialStep::kCoreLoop: return CoreLoop();
    case TutorialStep::kSecondRun: return ToBattle2();
    case TutorialStep::kFirstPlot: return UnlockFirstBaseTutorial();
    case TutorialStep::kUpgradeWeapon: return UpgradeFirstWeaponTutorial();
    default: return;
  }
}

// What the player should tap or walk to now, or null while he has to wait. An open popup comes
// first, then the core loop button, then the chests during their step, and the guide at all other
// times.
Ref<Object> Tutorials::Target() const {
  if (earnedPopupCanvas->IsRunning()) return closeButton->IsActive() && !closing_ ? closeButton : nullptr;
  if (coreLoopButton->IsActive()) return coreLoopButton;
  if (!TutorialStep::IsDue(TutorialStep::kChests)) return guide->Target();

  // A chest destroyed after opening leaves a null reference, which still counts as open.
  const auto isOpen = [](const Object* each) { return !each || each->Get<PrologueChest>()->isComplete; };
  // With one chest open and its popup not yet closed, 1 > 0 gives null. Once the popup is closed,
  // 1 > 1 fails and the other chest is returned.
  if (std::ranges::count_if(chest, isOpen) > itemsSeen_) return nullptr;  // an item is on its way to him
  const auto shut = std::ranges::find_if_not(chest, isOpen);
  return shut != chest.end() && (*shut)->IsActive() ? *shut : nullptr;
}

// --- The prologue ---

void Tutorials::Spawn() {
  Analytics::Send("Tutorial_Step1_Start");
  GameplayManager::instance->player->SetPosition(prologuePos->Position());
  DoFunction(kPauseSeconds, [this] {
    Anounce(kMovePrompt);
    FadeIn(*prologuePopupCanvas, kFadeSeconds);
    // Hide does nothing before this, so walking off early can't dismiss a hint that is still
    // fading in.
    FadeIn(*dragtomoveCanvas, kFadeSeconds).Then([this] { canHide = true; });
  });
}

void Tutorials::Hide() {
  // Taking canHide back makes later calls harmless. The step ends 3 s after the first one that
  // counts: 2 s of walking and 1 s of fading.
  if (std::exchange(canHide, false)) DoFunction(kFirstWalkSeconds, [this] { PutMoveHintAway(); });
}

// The step ends as the hint is gone.
void Tutorials::PutMoveHintAway() {
  FadeOut(*prologuePopupCanvas, kFadeSeconds);
  FadeOut(*dragtomoveCanvas, kFadeSeconds);
  DoFunction(kFadeSeconds, [this] { EndMoveStep(); });
}

void Tutorials::EndMoveStep() {
  if (TutorialStep::IsDone(TutorialStep::kMove)) return;
  TutorialStep::End(TutorialStep::kMove);
  GatherResource();
}

void Tutorials::GatherResource() {
  Analytics::Send("Tutorial _Step1_End");  // meant, blank and all: the reports know the step by this name
  Analytics::Send("Tutorial_Step2_Start");
  Start(PresentChests());
}

Routine Tutorials::PresentChests() {
  for (Object* each : chest) {
    // Scaled to nothing before it is activated, so that it is not seen at full size before it
    // grows.
    each->SetLocalScale(0);
    each->SetActive(true);
    tween::Scale(this, *each, kChestScale, kGrowSeconds);
  }
  co_await Seconds(kGrowSeconds);
  GameplayManager::instance->LookAt(*chest.front());
  co_await Seconds(kChestLookSeconds);
  GameplayManager::instance->GoBack();
  co_await Seconds(kPauseSeconds);

  Anounce(kChestsPrompt);
  FadeIn(*prologuePopupCanvas, kFadeSeconds);
  co_await Seconds(kChestPromptSeconds);
  // LightUp shows the flame prompt on this same canvas. If the chests were finished within the 4
  // s, fading out here would take that prompt away.
  if (!TutorialStep::IsDone(TutorialStep::kChests)) FadeOut(*prologuePopupCanvas, kFadeSeconds);
}

void Tutorials::LightUp() {
  Analytics::Send("Tutorial _Step2_End");  // meant, blank and all, as the first step's end
  Analytics::Send("Tutorial_Step3_Start");
  Anounce(kFlamePrompt);
  FadeIn(*prologuePopupCanvas, kFadeSeconds);
  Start(PresentFlame());
}

// The area comes once the flame has been shown. A walker who stands there already steps off it and on again, as onto
// any square that appears under him.
Routine Tutorials::PresentFlame() {
  // Begin hides the arrow at once, so the wait below can't pass on the state of an earlier errand.
  guide->Begin(Errand::Flame, 0);
  co_await Until([this] { return guide->IsPresented(); });
  lampZone->SetActive(true);
}

// --- The tutorial proper ---

void Tutorials::ToBattle() {
  Analytics::Send("Tutorial_Step5_Start");
  // Needed when the lamp sequence leads here. On a later entry ShowWhatIsEarned has already shown
  // the currencies and the gate.
  tween::Member(this, currenciesCanvas, &CanvasGroup::alpha, 1, kQuickFadeSeconds);
  Gate1->SetActive(true);
  guide->Begin(Errand::Portal, kPauseSeconds);
}

void Tutorials::Sell() {
  // With no essences there is nothing to sell, so he is sent to the portal instead and the step's
  // start is not reported.
  if (CurrencyManager::instance->essencesPerSection <= 0) return guide->Begin(Errand::Portal, kPauseSeconds);
  Analytics::Send("Tutorial_Step6_Start");
  guide->Begin(Errand::Sale, kSalePauseSeconds);
}

void Tutorials::UpgradePopup() {
  guide->Dismiss();
  Start(PresentStatZone());
}

Routine Tutorials::PresentStatZone() {
  co_await Seconds(kPauseSeconds);
  UIManager::instance->PopIn(*UpgradeZone, kGrowSeconds);
  // The pause equals the time the area takes to grow, so the camera doesn't set out for it
  // half-grown.
  guide->Begin(Errand::Light, kGrowSeconds);
}

void Tutorials::UpgradeLight() {
  Analytics::Send("Tutorial_Step8_Start");
  // Continue and not Begin: the errand is the same as in the step before, so the camera need not
  // visit the place again.
  guide->Continue(Errand::Light);
  FadeIn(*upgradeLightPanelCanvas, kFadeSeconds);
}

void Tutorials::CoreLoop() {
  Analytics::Send("Tutorial_Step9_Start");
  HideUpgrade();
  // The 1 s pause outlasts the half-second fade in HideUpgrade, so the panel is gone before the
  // new one opens.
  DoFunction(kPauseSeconds, [] { UIManager::instance->ShowUIElement("CoreLoop"); });
}

void Tutorials::HideUpgrade() {
  guide->Dismiss();
  FadeOut(*upgradeLightPanelCanvas, kQuickFadeSeconds);
}

void Tutorials::ToBattle2() {
  Analytics::Send("Tutorial_Step10_Start");
  guide->Begin(Errand::Portal, kShortPauseSeconds);
}

// --- The two hints that follow ---

void Tutorials::UnlockFirstBaseTutorial() {
  if (base1->IsActiveSelf()) return;
  Analytics::Send("Tutorial11_Start");
  guide->Begin(Errand::VisitPlot, kShortPauseSeconds);
}

void Tutorials::UpgradeFirstWeaponTutorial() {
  Analytics::Send("Tutorial12_Start");
  // Either a finished first row or a base that is already active will do to go on. With neither,
  // he is still led to pay for the plot.
  if (!Data::RowOf(Record().basezone, 0).finish && !base1->IsActiveSelf()) return guide->Continue(Errand::PayPlot);
  guide->Dismiss();
  Start(PresentWeaponZone());
}

// The area is part of the first base, whose reveal has the camera until it is over.
Routine Tutorials::PresentWeaponZone() {
  co_await Until([this] { return base1->Get<Bases>()->isUnlock; });
  guide->Begin(Errand::Weapon, kShortPauseSeconds);
}

// --- Shared by the steps ---

void Tutorials::Anounce(int type) {
  // An index outside the list leaves the old text in place.
  if (type >= 0 && type < std::ssize(kPrompts)) prologuePopupText->text = kPrompts.at(type);
}

void Tutorials::DoFunction(float seconds, std::function<void()> action) {
  // An empty function is dropped here, since calling it after the delay would throw.
  if (action) After(seconds, std::move(action));
}

Tween Tutorials::FadeIn(CanvasGroup& group, float seconds) {
  // Without this an unfinished FadeOut would keep pulling alpha down and then switch the group off
  // under the new fade. The returned tween lets a caller such as Spawn act when the fade is over.
  tween::CancelAll(group);
  group.alpha = 0;
  group.Owner().SetActive(true);
  return tween::Member(this, &group, &CanvasGroup::alpha, 1, seconds);
}

void Tutorials::FadeOut(CanvasGroup& group, float seconds) {
  tween::CancelAll(group);
  // Starts from whatever alpha the group has. The group is captured by reference, so it has to
  // outlive the fade.
  tween::Member(this, &group, &CanvasGroup::alpha, 0, seconds).Then([&group] { group.Owner().SetActive(false); });
}

}  // namespace home
