/*
 * Offers a filled chest with three ways to take it: closing takes it as it is, a video or crystal
 * doubles it. GetChestIngame must name the chest before any of them, since OpenChest acts on
 * currentChestZone. Each way checks AwaitsAnswer and ends in OpenChest, whose ShrinkAway clears
 * that flag, so one opening pays out once. PutAway alone shuts the popup without opening the
 * chest.
 */
#include "combat/ui/CS_PopupRewardChest.h"

#include "combat/map/ChestZone.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "core/Observer.h"
#include "home/wallet/CurrencyManager.h"
#include "services/ads/AdsCD.h"
#include "services/ads/AdsManager.h"
#include "services/clock/WorldTimeAPI.h"
#include "services/remote/Analytics.h"

namespace combat {

namespace {

constexpr float kCrystalPrice = 30;

}  // namespace

void CS_PopupRewardChest::Describe(Schema<CS_PopupRewardChest>& schema) {
  FIELDS(schema, btnClose, countDownBox, txtReward, enableReward, disableReward, btnRewardAds, btnRewardGem,
         txtMainText, txtDoubleText, currentChestZone);
  METHODS(schema, Close);
}

void CS_PopupRewardChest::OnCreate() {
  btnClose->onClick.Add(this, [this] { Close(); });
  btnRewardAds->onClick.Add(this, [this] { RewardAds(); });
  btnRewardGem->onClick.Add(this, [this] { RewardGem(); });
}

void CS_PopupRewardChest::RegisterObserver() {
  Observer::Instance->AddObserver(EventName::GetChestInGame, this, &CS_PopupRewardChest::GetChestIngame);
  Observer::Instance->AddObserver(EventName::PlayerEndGame, this, &CS_PopupRewardChest::PutAway);
}

void CS_PopupRewardChest::PutAway() {
  if (AwaitsAnswer()) ShrinkAway(nullptr);
}

void CS_PopupRewardChest::GetChestIngame(ChestZone* chest) {
  currentChestZone = chest;
  // The first item alone sets the offer: 15 is shown as 15 and, doubled, as 30; an empty chest
  // shows 0.
  const int number = chest->items.empty() ? 0 : chest->items.front().number;
  txtMainText->text = fmt::format("Claim <color=\"white\"> {0}</color> <sprite name=\"icon4\"> instead", number);
  txtDoubleText->text = fmt::format("{0} <sprite name=\"icon4\">", 2 * number);
}

void CS_PopupRewardChest::Open() {
  // The game stops once the window has grown, not before.
  GrowIn().Then([] { Time::SetScale(0); });
  const bool videosLeft = Activity().rewardChest > 0;
  btnRewardAds->interactable = videosLeft;
  enableReward->SetActive(videosLeft);
  disableReward->SetActive(!videosLeft);
  ShowAllowance();
}

void CS_PopupRewardChest::ShowAllowance() {
  txtReward->text = fmt::format("{}/{}", Activity().rewardChest, AdsCD::kDailyRewards);
}

void CS_PopupRewardChest::OnFrame() {
  if (Activity().finishPrologue != 1 || !countDownBox->IsRunning()) return;
  countDownBox->text = WorldTimeAPI::FormatTimeHHMMSS(WorldTimeAPI::Instance->Currentdatetime().SecondsUntilMidnight());
}

void CS_PopupRewardChest::Close() {
  if (!AwaitsAnswer()) return;
  OpenChest(/*doubled=*/false, "ChestOpen");
}

void CS_PopupRewardChest::RewardAds() {
  if (!AwaitsAnswer()) return;
  PlaySound(SoundTag::Sfx_ButtonOpen);
  Velmora::AdsManager::Instance->ShowReward(this, [this] {
    // Checked again, since the popup may have been answered or put away while the video ran; the
    // allowance is spent only after this.
    if (!AwaitsAnswer()) return;
    --Activity().rewardChest;
    ShowAllowance();
    OpenChest(/*doubled=*/true, "ChestOpenAds");
  });
}

void CS_PopupRewardChest::RewardGem() {
  if (!AwaitsAnswer()) return;
  PlaySound(SoundTag::Sfx_ButtonOpen);
  // Short of the price, the popup stays open and still awaits an answer.
  if (CurrencyManager::GetCurrency(Tag::Crystal) < kCrystalPrice) return;
  CurrencyManager::SubStractCurrency(Tag::Crystal, kCrystalPrice);
  OpenChest(/*doubled=*/true, "ChestOpenGem");
}

void CS_PopupRewardChest::OpenChest(bool doubled, std::string_view event) {
  Time::SetScale(1);
  ShrinkAway([doubled] {
    // The doubling buttons have played this sound already.
    if (!doubled) PlaySound(SoundTag::Sfx_ButtonOpen);
  });
  // Set before GetChest runs, and set to false as well, so no earlier doubling lingers.
  currentChestZone->x2 = doubled;
  currentChestZone->GetChest();
  // Sent twice, once for all maps together and once by map: "ChestOpenGem" and, on map 3,
  // "ChestOpenGem_3".
  Analytics::Send(std::string(event));
  Analytics::Send(fmt::format("{}_{}", event, Stage().IdMap));
}

}  // namespace combat
