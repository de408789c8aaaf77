/*
 * Shows and animates the interface: callers open panels by name, post a toast, set or run
 * counters, list rewards and send icons flying. No balance is changed here; claiming the report
 * only clears the wallet's essencesPerSection and runesPerSection. Movement is done by tweens that
 * run on after the call returns, so follow-up work hangs on Then or waits in a routine. OnCreate
 * has to run before a panel is looked up or a toast is shown, since it fills the dictionary and
 * records where the toast rests.
 */
#include "home/ui/UIManager.h"

#include "core/sound/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "home/idle/Idle.h"
#include "home/ui/Amounts.h"
#include "home/ui/ClaimRewardIcon.h"
#include "home/ui/UIPositionManager.h"
#include "home/wallet/CurrencyManager.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPanelGrowSeconds = 0.5f;
constexpr float kContinueGrowSeconds = 0.25f;

constexpr float kToastRise = 60;  // canvas units
constexpr float kToastHoldSeconds = 0.5f;
constexpr float kToastSinkSeconds = 0.5f;

constexpr int kIconSpread = 200;  // canvas units each way
constexpr float kShortestSpreadSeconds = 0.75f;
constexpr float kLongestSpreadSeconds = 1;
constexpr float kShortestHomingSeconds = 1;
constexpr float kLongestHomingSeconds = 1.25f;

// A balance less a haul held back can fall below zero, and is then shown as 0.
void WriteCounter(Text& counter, float amount) { counter.text = FormatCurrency(std::max(amount, 0.0f)); }

// Takes nothing from the wallet; the caller still has to subtract the price. On a refusal the
// sound plays even when ShowPopup drops the message because another toast is up.
bool CheckBalance(int id, float price, const char* refusal) {
  if (CurrencyManager::CanAfford(id, price)) return true;
  UIManager::instance->ShowPopup(refusal);
  AudioManager::instance->PlayUISound("NotEnoughMoney");
  return false;
}

}  // namespace

void UIManager::Describe(Schema<UIManager>& schema) {
  FIELDS(schema, uiElements, popupWarning, popupmessage, currenciesText, gemText, silverText, SilverIcon, EssenciesIcon,
         RunesIcon, BattleRewardPopup, ClaimBattleReward, distance, distanceTracking, bestTag, enemiesAmount,
         currencies, currenciesAmount_text, ClaimRewardPopup, continueText, currenciesTypes, scaleDuration,
         delayBetweenCurrencies, hideClaimRewardPopup);
  METHODS(schema, ShowUIElement, HideUIElement, ShowPopup, HideClaimReward, CloseBattleRewardPopup);
  schema.CheckArgument<&UIManager::NotAnElement>({"ShowUIElement", "HideUIElement"});
}

void UIManager::OnCreate() {
  if (!instance) instance = this;
  // Names are read once, here, so an element renamed later is still found under its old name. If
  // two share a name, the later one in the list wins.
  for (Object* element : uiElements) uiElementDictionary[element->name] = element;
  toastRest_ = popupWarning->AnchoredPosition();  // now, since a manager may toast before our first frame
}

void UIManager::OnFirstFrame() { UpdateCurrenciesText(); }

// --- Panels ---

void UIManager::ShowUIElement(const std::string& elementName) {
  Object* element = FindElement(elementName);
  if (!element) return;
  element->SetActive(true);

  // An element opened by name needs two children, the first with a CanvasGroup; the dimming and
  // the growing are separate tweens that run side by side.
  CanvasGroup* dim = element->Child(0).Get<CanvasGroup>();
  dim->alpha = 0;
  tween::Member(this, dim, &CanvasGroup::alpha, 1, kFadeSeconds);
  AudioManager::instance->PlayUISound("Open");
  PopIn(element->Child(1), kPanelGrowSeconds).Then([elementName] { Log::Debug("{} is shown", elementName); });
  if (elementName == "BountyBoard") Analytics::Send("Bounty_Open");
}

void UIManager::HideUIElement(const std::string& elementName) {
  if (Object* element = FindElement(elementName)) element->SetActive(false);
}

void UIManager::UpdateUIText(const std::string& elementName, const std::string& newText, const std::string& ic) {
  if (Text* text = FindText(elementName)) text->text = newText + ic;
}

std::optional<std::string> UIManager::NotAnElement(const std::string& elementName) const {
  // Searches the list itself, since the dictionary stays empty until OnCreate has run. No value
  // means that the name is accepted.
  if (std::ranges::any_of(uiElements, [&](const Ref<Object>& element) { return element->name == elementName; })) {
    return std::nullopt;
  }
  return fmt::format("the UIManager's uiElements list no panel or button {}", elementName);
}

Object* UIManager::FindElement(const std::string& elementName) const {
  const auto found = uiElementDictionary.find(elementName);
  if (found != uiElementDictionary.end()) return found->second;
  Log::Warning("UI element with name {} not found.", elementName);
  return nullptr;
}

Text* UIManager::FindText(const std::string& elementName) const {
  const Object* element = FindElement(elementName);
  return element ? element->Get<Text>() : nullptr;
}

Tween UIManager::PopIn(Object& object, float seconds) {
  // A scale tween still running would pull against the new one. The scale is set to 0 before the
  // object is switched on, so that it is not seen at full size first.
  tween::CancelAll(object);
  object.SetLocalScale(0);
  object.SetActive(true);
  return tween::Scale(this, object, 1, seconds).With(Ease::OutBack);
}

// --- The toast ---

void UIManager::ShowPopup(const std::string& message) {
  Object& toast = popupWarning->Owner();
  // The toast's active state doubles as its busy flag, and the last step of the sinking clears it.
  if (toast.IsActiveSelf()) return;
  popupmessage->text = message;
  toast.SetActive(true);
  toast.Get<CanvasGroup>()->alpha = 0;
  FadeToast(1);
  RaiseToast(kToastRise, kFadeSeconds).Then([this] {
    // Fading out takes 0.25 seconds and sinking 0.5, so the toast is already invisible when it is
    // switched off. From its start until the next message can show, it takes 0.25 + 0.5 + 0.5 =
    // 1.25 seconds.
    FadeToast(0).Delay(kToastHoldSeconds);
    RaiseToast(0, kToastSinkSeconds).Delay(kToastHoldSeconds).Then([this] { popupWarning->Owner().SetActive(false); });
  });
}

bool UIManager::CheckSilver(float price) { return CheckBalance(Tag::Silver, price, "Not Enough Silver"); }

bool UIManager::CheckCrystal(float price) { return CheckBalance(Tag::Crystal, price, "Not Enough Crystal"); }

Tween UIManager::FadeToast(float alpha) {
  return tween::Member(this, popupWarning->Owner().Get<CanvasGroup>(), &CanvasGroup::alpha, alpha, kFadeSeconds);
}

Tween UIManager::RaiseToast(float height, float seconds) {
  // The goal is measured from the recorded resting place, not from where the toast is now, so
  // repeated toasts do not drift.
  return tween::Drive(
      this, popupWarning, toastRest_ + Vec2(0, height), seconds, [this] { return popupWarning->AnchoredPosition(); },
      [this](Vec2 position) { popupWarning->SetAnchoredPosition(position); });
}

// --- Counters ---

void UIManager::UpdateCurrencyUIText(int currenciesID, float amount) {
  if (Text* counter = StopCounter(currenciesID)) WriteCounter(*counter, amount);
}

void UIManager::CountCurrency(int currenciesID, float from, float to, float seconds) {
  Text* counter = StopCounter(currenciesID);
  if (!counter) return;
  // Only the text runs; the wallet is not touched. The counter is named as the tween's target,
  // which is what lets StopCounter end this count before another writer takes over.
  tween::Run(this, counter, seconds, [counter, from, to](float t) { WriteCounter(*counter, std::lerp(from, to, t)); });
}

void UIManager::UpdateCurrenciesText() { ShowCrystalAndSilver(*gemText, *silverText); }

Text* UIManager::StopCounter(int currenciesID) const {
  if (currenciesID < 0 || currenciesID >= std::ssize(currenciesText)) return nullptr;
  Text* counter = currenciesText[currenciesID];
  tween::CancelAll(*counter);
  return counter;
}

// --- The claim-reward popup ---

void UIManager::ActivateCurrenciesInOrder(const std::vector<int>& activationOrder, const std::vector<float>& amount) {
  ClaimRewardPopup->SetActive(true);
  // Locked until the whole list has been shown; ListRewards unlocks it at its end.
  hideClaimRewardPopup->interactable = false;
  // A listing still under way would go on popping icons into the new one.
  listing_.Stop();
  listing_ = Start(ListRewards(activationOrder, amount));
}

// The vectors are taken by value because the routine goes on after its caller has returned, when
// references to the caller's lists could be dead.
Routine UIManager::ListRewards(std::vector<int> activationOrder, std::vector<float> amount) {
  for (std::size_t i = 0; i < activationOrder.size(); ++i) {
    const int index = activationOrder[i];
    if (index < 0 || index >= std::ssize(currenciesTypes)) {
      Log::Warning("Invalid currency index: {0}", index);
      continue;
    }
    Object& icon = *currenciesTypes[index];
    // Amounts go by place in the order, not by currency id: order {2, 0} with amounts {5, 9} shows
    // 5 on icon 2, then 9 on icon 0. A skipped id therefore does not shift the amounts after it,
    // and an icon without an amount still appears, with its text unchanged.
    if (i < amount.size()) {
      icon.Get<ClaimRewardIcon>()->amount->text = FormatWhole(amount[i]);
    } else {
      Log::Warning("No amount specified for currency at index {0}", index);
    }
    PopIn(icon, scaleDuration);
    co_await Seconds(scaleDuration + delayBetweenCurrencies);  // grown, and then a pause, before the next one
  }
  // An empty order comes straight here, so the popup can still be closed.
  PopIn(*continueText, kContinueGrowSeconds).Then([this] { hideClaimRewardPopup->interactable = true; });
}

void UIManager::HideClaimReward() {
  ClaimRewardPopup->SetActive(false);
  // The icons are switched off one by one, or the next opening would show the old ones before
  // their turn.
  for (Object* icon : currenciesTypes) icon->SetActive(false);
  continueText->SetActive(false);
}

// --- The battle report's claim ---

void UIManager::CloseBattleRewardPopup() {
  BattleRewardPopup->SetActive(false);
  const CurrencyManager& wallet = *CurrencyManager::instance;
  if (wallet.essencesPerSection > 0) {
    Log::Info("Anim Essences");
    // ShowHaul kept this haul out of the counter; now the full balance is written. With a balance
    // of 120 and a haul of 20, the counter goes from 100 to 120. It must be tested before
    // BattleRewardClaimAnimate sets the haul to 0, after which a second close flies no icons.
    UpdateCurrencyUIText(Tag::Essences, CurrencyManager::GetCurrency(Tag::Essences));
    BattleRewardClaimAnimate(EssenciesIcon, *UIPositionManager::instance->orbUI, kEssencesGroup);
  }
  if (wallet.runesPerSection > 0) {
    Log::Info("Anim Runes");
    UpdateCurrencyUIText(Tag::Runes, CurrencyManager::GetCurrency(Tag::Runes));
    BattleRewardClaimAnimate(RunesIcon, *UIPositionManager::instance->runeUI, kRunesGroup);
  }
  Idle::instance->UnlockIdleCheck();
}

void UIManager::BattleRewardClaimAnimate(const Icons& icons, Object& targetUI, int type) {
  AnimateIcons(icons, targetUI);
  if (type == kEssencesGroup) CurrencyManager::instance->essencesPerSection = 0;
  if (type == kRunesGroup) CurrencyManager::instance->runesPerSection = 0;
}

// --- Flying icons ---

void UIManager::AnimateIcons(const Icons& icons, Object& targetUI) {
  for (Object* icon : icons) {
    tween::CancelAll(*icon);  // it may still be flying from the last sale
    icon->SetActive(true);
    icon->SetLocalPosition(Vec3(0));
    const Vec3 spread{Random::Range(-kIconSpread, kIconSpread), Random::Range(-kIconSpread, kIconSpread), 0};
    // Each icon draws its own goal and durations, so they scatter and land one after another, 1.75
    // to 2.25 seconds after the start.
    tween::MoveLocal(this, *icon, spread, Random::Range(kShortestSpreadSeconds, kLongestSpreadSeconds))
        .With(Ease::InOutExpo)
        .Then([this, icon, target = Ref<Object>(&targetUI)] { HomeIn(*icon, target); });
  }
}

void UIManager::HomeIn(Object& icon, Ref<Object> targetUI) {
  const auto closeIn = [&icon, targetUI](float t) {
    // Mixes from the icon's present position, not from where it started: at t = 0.5 one frame
    // covers half of what is left, and t = 1 lands exactly. The target is read each time, so a
    // moving one is followed; without one the icon stays put until it is switched off.
    if (targetUI) icon.SetPosition(glm::mix(icon.Position(), targetUI->Position(), Clamp01(t)));
  };
  tween::Run(this, &icon, Random::Range(kShortestHomingSeconds, kLongestHomingSeconds), closeIn)
      .With(Ease::InOutExpo)
      .Then([&icon] { icon.SetActive(false); });
}

}  // namespace home
