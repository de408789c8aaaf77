/*
 * Offers silver from time to time, paid for with a video or with crystals. The first frame sets up
 * the offer and counts the open gates, which decide the amount. Both ways of paying end in
 * MoveSilver, which hides the offer, starts the cool-down and adds the silver; OnFrame then brings
 * the offer back after 300 seconds. Until the tutorial is through, neither offer nor cool-down
 * runs.
 */
#include "home/claim/ClaimSilver.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "core/utilities/NearestValid.h"
#include "engine/platform/Preferences.h"
#include "home/idle/RealTime.h"
#include "home/tutorial/TutorialStep.h"
#include "home/ui/Amounts.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "services/ads/AdsCD.h"
#include "services/ads/AdsManager.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr float kCooldownSeconds = 300;
constexpr float kFirstOfferSeconds = 5;
constexpr float kCountGatesSeconds = 0.25f;
constexpr const char* kHasClaimed = "rewardcooldown";

}  // namespace

void ClaimSilver::Describe(Schema<ClaimSilver>& schema) {
  FIELDS(schema, childObject, rewardPopup, amountText, watchTime, watchButton, crystalPrice, amountByGates,
         RewardAmount, requireCrystal, gatelist, activeGateCount, cooldown, startCooldown, haveShowReward);
  METHODS(schema, ShowRewardPopup, CloseRewardPopup, CollectSilverFree, CollectSilver);
}

void ClaimSilver::OnFirstFrame() {
  if (MoveToNearestValid(Activity().rewardSilver, 0, AdsCD::kDailyRewards, "The saved count of silver claims"))
    Record().Save();
  ShowVideosLeft();
  if (!TutorialStep::IsThrough()) return;

  // After a first claim, each start begins in the cool-down, and the time away is credited to it
  // below: 280 seconds away leave 20 to wait.
  startCooldown = Preferences::GetInt(kHasClaimed) == 1;
  if (Activity().firstPlay == 1) {
    Start(ShowClaimButton());
    return;
  }
  Start(CheckGate());
  childObject->SetActive(!startCooldown);
  cooldown += static_cast<float>(AdsCD::instance->idleTime);
}

void ClaimSilver::OnFrame() {
  if (!startCooldown || !TutorialStep::IsThrough()) return;
  cooldown += Time::RealDelta();
  if (cooldown < kCooldownSeconds) return;
  startCooldown = false;
  cooldown = 0;
  // The flag lets the offer appear once per claim; MoveSilver clears it.
  if (!std::exchange(haveShowReward, true)) childObject->SetActive(true);
}

// --- The amount ---

Routine ClaimSilver::ShowClaimButton() {
  // Raised before the wait, so the first-play test in OnFirstFrame no longer matches while the
  // offer is pending.
  ++Activity().firstPlay;
  co_await Seconds(kFirstOfferSeconds);
  childObject->SetActive(true);
  CountGates();
}

Routine ClaimSilver::CheckGate() {
  co_await Seconds(kCountGatesSeconds);
  CountGates();
}

void ClaimSilver::CountGates() {
  const auto isOpen = [](const Object* gate) { return gate->IsActiveSelf(); };  // also in the world that is not shown
  activeGateCount = static_cast<int>(std::ranges::count_if(gatelist, isOpen));
  UnlockNewGate();
}

// Three open gates pay the third entry. With none open, or more than there are entries,
// RewardAmount keeps its value, and the text is written either way.
void ClaimSilver::UnlockNewGate() {
  if (activeGateCount >= 1 && activeGateCount <= std::ssize(amountByGates)) {
    RewardAmount = amountByGates[activeGateCount - 1];
  }
  amountText->text = fmt::format("{} <sprite=0>", RewardAmount);
}

// --- The popup ---

void ClaimSilver::ShowRewardPopup() {
  crystalPrice->text = FormatCrystalPrice(requireCrystal);
  TintPrice(*crystalPrice, CurrencyManager::CanAfford(Tag::Crystal, requireCrystal));
  UIManager::instance->ShowUIElement(rewardPopup->name);
}

void ClaimSilver::CloseRewardPopup() { rewardPopup->SetActive(false); }

void ClaimSilver::ShowVideosLeft() {
  watchTime->text = fmt::format("{}/{}", Activity().rewardSilver, AdsCD::kDailyRewards);
  watchButton->interactable = Activity().rewardSilver > 0;
}

void ClaimSilver::CollectSilverFree() {
  if (Activity().rewardSilver <= 0 || !Velmora::AdsManager::Instance) return;
  // The count drops and the silver is paid only in the callback, so asking for a video costs
  // nothing by itself. The limit at zero holds even if callbacks overlap.
  Velmora::AdsManager::Instance->ShowReward(this, [this] {
    Analytics::Send("Ads_Reward_Claim_Silver");
    Activity().rewardSilver = std::max(Activity().rewardSilver - 1, 0);
    ShowVideosLeft();
    MoveSilver();
  });
}

void ClaimSilver::CollectSilver() {
  // Nothing has changed yet at this point, so a refusal leaves the popup and the offer as they
  // were.
  if (!UIManager::CheckCrystal(requireCrystal)) return;
  CurrencyManager::SubStractCurrency(Tag::Crystal, requireCrystal);
  MoveSilver();
}

// Shared by both ways of paying, each of which has settled its price before the call. The
// cool-down state is set before the currency is added, because that call does the saving.
void ClaimSilver::MoveSilver() {
  CloseRewardPopup();
  childObject->SetActive(false);
  startCooldown = true;
  haveShowReward = false;
  Preferences::SetInt(kHasClaimed, 1);
  MarkTimeCounted();

  const auto silver = static_cast<float>(RewardAmount);
  CurrencyManager::AddCurrency(Tag::Silver, silver);  // saves all of the above with it
  AudioManager::instance->PlayUISound("LevelUp");
  UIManager::instance->ActivateCurrenciesInOrder({Tag::Silver}, {silver});
}

}  // namespace home
