/*
 * Draws the stat screen and passes its buttons on. Levels, prices and spins are read from
 * StatManager, which does the buying and drawing and calls back here to refresh rows and counts.
 * Each opening updates spins and price colours, while the first frame fills the rows and adds the
 * click handlers.
 */
#include "home/stats/UpgradeStatList.h"

#include "core/MainData.h"
#include "home/stats/StatManager.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "services/ads/AdsCD.h"
#include "services/ads/AdsManager.h"
#include "services/clock/WorldTimeAPI.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

void BeginLightLesson() {
  // Opening the screen ends one lesson step and starts the next, which the first light purchase
  // ends in StatManager.
  if (Activity().finishPrologue != 1 || !TutorialStep::IsDue(TutorialStep::kOpenStats)) return;
  Analytics::Send("Tutorial_Step7_End");
  Tutorials::instance->RunTaskFunction(TutorialStep::kBuyLight);
}

void StartSpin(int requireGem) { StatManager::instance->Start(StatManager::instance->StartRoulette(requireGem)); }

}  // namespace

void UpgradeStatList::Describe(Schema<UpgradeStatList>& schema) {
  FIELDS(schema, statTag, gemText, silverText, spinFeature, spinCount, countDownBox, freeSpin, Spin, spinPrice);
}

void UpgradeStatList::OnEnable() {
  Analytics::Send("Feature_Popup_Stat_Upgrade");
  BeginLightLesson();
  if (Activity().finishPrologue == 1) ShowSpins();
  // Silver may have come or gone while the screen was closed.
  StatManager::instance->PriceCheck();
}

void UpgradeStatList::OnFirstFrame() {
  if (Activity().finishPrologue != 1) return;
  IniCurrencies();
  for (int id = 0; id < std::ssize(statTag); ++id) {
    // The row's index is also the stat's id, and it is captured by value because the loop variable
    // is gone by the time of a click.
    statTag[id]->UpgradeBttn->onClick.Add(this, [id] { StatManager::instance->Upgrade(id); });
    ShowStat(id);
  }
  freeSpin->onClick.Add(this, [this] { SpinForVideo(); });
  Spin->onClick.Add(this, SpinForCrystal);
  spinPrice->text = FormatCrystalPrice(static_cast<float>(StatManager::instance->amount));
}

void UpgradeStatList::OnFrame() {
  if (Activity().finishPrologue != 1 || !countDownBox->Owner().IsActive()) return;
  const std::string left = ConvertTime(GetTimeRemainingUntilMidnight(WorldTimeAPI::Instance->Currentdatetime()));
  // Compared before the text is overwritten, so reaching zero is logged once and not on each frame
  // that still shows it.
  if (left != countDownBox->text && left == ConvertTime(0)) Log::Info("Countdown reached 00:00:00");
  countDownBox->text = left;
}

void UpgradeStatList::ShowStat(int id) const {
  const StatManager& stats = *StatManager::instance;
  statTag.at(id)->Show(stats.playerStat->stats.at(id), stats.ValueOf(id), stats.PriceOf(id));
}

void UpgradeStatList::ShowSpins() const {
  const int left = StatManager::SpinsLeft();
  spinCount->text = fmt::format("{}/{}", left, AdsCD::kDailyRewards);
  // Spins and countdown take turns: with one left the spin buttons show, with none the countdown
  // does, and only then does OnFrame update it.
  spinFeature->SetActive(left > 0);
  countDownBox->Owner().SetActive(left <= 0);
}

std::string UpgradeStatList::ConvertTime(double seconds) {
  // Wraps at a full day, so 86400 seconds read as 00:00:00 and 90000 count as one hour.
  return WorldTimeAPI::FormatTimeHHMMSS(std::fmod(seconds, DateTime::kSecondsPerDay));
}

void UpgradeStatList::SpinForVideo() {
  // Checked before the video, so that he does not watch one with no spin left. StartRoulette
  // checks again afterwards.
  if (!StatManager::CheckSpinsLeft() || !Velmora::AdsManager::Instance) return;
  // The reward captures nothing from this screen and reaches the spin through StatManager's
  // instance.
  Velmora::AdsManager::Instance->ShowReward(this, [] {
    Analytics::Send("Ads_Reward_Random_Stat");
    StartSpin(StatManager::kFreeSpin);
  });
}

void UpgradeStatList::SpinForCrystal() {
  if (!StatManager::CheckSpinsLeft()) return;
  Analytics::Send("Random_Stat");
  // The crystal is taken inside StartRoulette, which gives up without using a spin if he cannot
  // pay.
  StartSpin(StatManager::kPaidSpin);
}

}  // namespace home
