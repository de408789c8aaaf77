/*
 * Draws the daily missions panel from the saved day and pays out its rewards. OnCreate gets the
 * saved rows ready: it lengthens short lists, clears them when a new day has begun and moves bad
 * values into range. OnFirstFrame then builds the panel from them. Claiming a mission adds
 * tickets, the ticket bar runs to the new total, and the chests it reaches become claimable when
 * the run ends. A claimed chest pays its currencies into the wallet.
 */
#include "home/daily/DailyManagaer.h"

#include <regex>

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "core/utilities/NearestValid.h"
#include "home/daily/Mission.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "services/ads/AdsCD.h"

namespace home {

namespace {

constexpr int kMostSavedTickets = 9999;  // far beyond what a day pays
constexpr float kMostSavedProgress = 2e9f;

constexpr float kBarRunSeconds = 0.25f;
constexpr float kChestPopScale = 1.25f;
constexpr float kChestPopSeconds = 0.25f;  // each way

constexpr Vec2 kRaisedTabLabel{0, 11};  // canvas units
constexpr Vec2 kPressedTabLabel{0, -20};
constexpr Color kRaisedTabInk{0x22 / 255.0f, 0x2F / 255.0f, 0x55 / 255.0f, 1};

template <class Row>
void AppendBatchIfShort(std::vector<Row>& rows, std::size_t batch) {
  // A short list grows by a whole batch: with a batch of 4, an empty list gets 4 rows and one of 2
  // gets 6. Existing rows keep their index, which is their id.
  if (rows.size() < batch) rows.resize(rows.size() + batch);
}

void MendSavedDay() {
  bool mended = MoveToNearestValid(Activity().ticket, 0, kMostSavedTickets, "The saved ticket count");
  for (Data::DailyMissionTask& row : Record().dailyMissionTask) {
    // The compound assignment calls the function even when a repair was already made, so no row is
    // skipped.
    mended |= MoveToNearestValid(row.progress, 0.0f, kMostSavedProgress, "A saved mission's progress");
  }
  if (mended) Record().Save();
}

// The currencies' inline sprites are in another order than their ids.
std::string ListContents(const TicketChest& chest) {
  constexpr std::array kSpriteNames{"crystal", "silver", "essence", "rune"};
  std::string list;
  for (std::size_t i = 0; i < chest.currencies.size(); ++i) {
    list += fmt::format("{}<sprite name=\"{}\"> {}", i == 0 ? "" : "    ", kSpriteNames.at(chest.currencies[i]),
                        FormatWhole(chest.amounts.at(i)));
  }
  return list;
}

}  // namespace

void DailyManagaer::Describe(Schema<DailyManagaer>& schema) {
  FIELDS(schema, dailyPopup, selectedButtonIndex, pressed, unPressed, buttons, missionType, typeText);
  FIELDS(schema, defaultChess, claimed, unlocked, ticketSlider, images, positions, currentTickets, ticketrewardButton,
         aura, chests, chestContents);
  FIELDS(schema, claimAbleTask, defaultTask, dailytask, dailytask_Tags);
  METHODS(schema, ShowDailyPopup, CloseDailyPopup, ClaimTicketReward, OnButtonClick);
}

// The saved day is put in order before the wallet's entry step credits the last stage to it, and shown after that.
void DailyManagaer::OnCreate() {
  AppendBatchIfShort(Record().dailyMissionTask, dailytask.size());
  AppendBatchIfShort(Record().ticketRewards, ticketrewardButton.size());
  // BeginDay reaches the log-in row through at(), which throws on an empty list, so the lists are
  // lengthened first.
  if (AdsCD::instance && AdsCD::instance->TakeNewDay()) BeginDay();
  MendSavedDay();
}

void DailyManagaer::OnFirstFrame() {
  LayOutChests();
  RefreshTickets();
  RefreshChests();
  for (int id = 0; id < std::ssize(dailytask); ++id) BuildMission(id);
  for (int index = 0; index < std::ssize(buttons); ++index) {
    buttons[index]->onClick.Add(this, [this, index] {
      AudioManager::instance->PlayUISound("Click");
      OnButtonClick(index);
    });
  }
  if (!buttons.empty()) OnButtonClick(0);
}

void DailyManagaer::BeginDay() const {
  Activity().ticket = 0;
  std::ranges::fill(Record().dailyMissionTask, Data::DailyMissionTask{});
  std::ranges::fill(Record().ticketRewards, Data::TicketReward{});
  // Set after the fill, which would wipe it.
  Record().dailyMissionTask.at(Mission::kLogIn).progress = 1;
  Record().Save();
}

void DailyManagaer::ShowDailyPopup() const {
  AudioManager::instance->PlayUISound("Open");
  dailyPopup->SetActive(true);
}

void DailyManagaer::CloseDailyPopup() const {
  AudioManager::instance->PlayUISound("Click");
  dailyPopup->SetActive(false);
}

// --- Missions ---

std::string DailyManagaer::HighlightIntegers(const std::string& text) {
  // The word boundaries limit matches to whole words: in "Defeat 50 Enemies" both 50 and Enemies
  // are wrapped, while "Bosses" is left alone.
  static const std::regex keyWords(R"(\b(\d+|Log in|Exploration|Boss|Enemies|Essences)\b)");
  return std::regex_replace(text, keyWords, "<color=#1e263e>$&</color>");
}

// Meant to run once per mission in a visit, since another run would add a second claim handler.
// The saved claim is tested before the progress, because a claimed mission still has its full
// progress and would be offered again.
void DailyManagaer::BuildMission(int id) {
  const Dailytask& row = *dailytask[id];
  dailytask_tag& mission = dailytask_Tags.at(id);
  const Data::DailyMissionTask& saved = Record().dailyMissionTask.at(id);
  mission.currentProgress = saved.progress;
  row.taskname->text = HighlightIntegers(mission.task_name);
  row.rewardAmount->text = fmt::format("+{}", mission.rewardAmount);

  if (saved.hadClaim) {
    row.ShowClaimed(defaultTask);
    MoveToBottom(row.Owner());
  } else if (mission.currentProgress >= mission.progressMax) {
    row.ShowClaimable(claimAbleTask);
    row.claim_bttn->onClick.Add(this, [this, id] { ClaimMission(id); });
  } else {
    row.ShowProgress(mission.currentProgress, mission.progressMax);
  }
}

void DailyManagaer::ClaimMission(int id) {
  AudioManager::instance->PlayUISound("Click");
  // The bar is put at the old total before the reward is added, so the run shows what was gained:
  // with 20 tickets and a reward of 10 it goes from 20 to 30.
  ticketSlider->SetValue(static_cast<float>(Activity().ticket));
  Activity().ticket += dailytask_Tags[id].rewardAmount;
  Record().dailyMissionTask.at(id).hadClaim = true;
  Record().Save();

  RefreshTickets();
  dailytask[id]->ShowClaimed(defaultTask);
  MoveToBottom(dailytask[id]->Owner());
}

// --- Tickets and chests ---

void DailyManagaer::LayOutChests() const {
  const float width = ticketSlider->GetRect().Size().x;
  for (std::size_t id = 0; id < images.size(); ++id) {
    Rect& icon = images[id]->GetRect();
    // Turns a fraction of the bar into an offset from its middle: on a bar 400 wide, 0.25 gives
    // -100, 0.5 gives 0 and 1 gives 200.
    icon.SetAnchoredPosition({width * positions.at(id) - width / 2, icon.AnchoredPosition().y});
  }
  for (std::size_t id = 0; id < chestContents.size(); ++id) chestContents[id]->text = ListContents(chests.at(id));
}

void DailyManagaer::RefreshTickets() {
  // The count is capped at the bar's maximum for the text and for reaching chests, while the
  // record keeps the full total. A chest that asks for more than the maximum is not reached.
  const int tickets = std::min(Activity().ticket, TruncateToInt(ticketSlider->MaxValue()));
  currentTickets->text = std::to_string(tickets);
  tween::Number(this, ticketSlider->GetValue(), static_cast<float>(tickets), kBarRunSeconds, [this](float value) {
    ticketSlider->SetValue(std::round(value));
  }).Then([this, tickets] { ReachChests(tickets); });
}

void DailyManagaer::ReachChests(int tickets) {
  for (std::size_t id = 0; id < chests.size(); ++id) {
    // The threshold comes first, so an unreached chest is not marked. The exchange returns the old
    // mark, which lets the pop play only when a chest is newly reached.
    if (chests[id].tickets > tickets || std::exchange(Record().ticketRewards.at(id).canClaim, true)) continue;
    Object& chest = ticketrewardButton.at(id)->Owner();
    tween::Scale(this, chest, kChestPopScale, kChestPopSeconds);
    tween::Scale(this, chest, 1, kChestPopSeconds).Delay(kChestPopSeconds);
  }
  RefreshChests();
}

void DailyManagaer::RefreshChests() const {
  for (std::size_t id = 0; id < ticketrewardButton.size(); ++id) {
    const Data::TicketReward& saved = Record().ticketRewards.at(id);
    const bool emptied = saved.canClaim && saved.hadClaim;
    Button& chest = *ticketrewardButton[id];
    chest.Owner().Get<Image>()->sprite = emptied ? claimed : saved.canClaim ? unlocked : defaultChess;
    // An unreached chest can still be tapped; ClaimTicketReward turns that tap away.
    chest.interactable = !emptied;
    aura.at(id)->SetActive(saved.canClaim && !emptied);
  }
}

void DailyManagaer::ClaimTicketReward(int id) {
  Data::TicketReward& saved = Record().ticketRewards.at(id);
  // The claim is marked before anything is paid, so a second tap finds the mark and returns.
  if (!saved.canClaim || std::exchange(saved.hadClaim, true)) return;
  RefreshChests();

  const TicketChest& chest = chests.at(id);
  for (std::size_t i = 0; i < chest.currencies.size(); ++i) {
    CurrencyManager::AddCurrency(chest.currencies[i], chest.amounts.at(i));
  }
  AudioManager::instance->PlayUISound("Unlock");
  UIManager::instance->ActivateCurrenciesInOrder(chest.currencies, chest.amounts);
}

// --- Tabs ---

void DailyManagaer::OnButtonClick(int index) {
  // An index outside the list, such as the initial -1, has no tab to release.
  if (selectedButtonIndex >= 0 && selectedButtonIndex < std::ssize(buttons)) ShowTab(selectedButtonIndex, false);
  selectedButtonIndex = index;
  ShowTab(index, true);
}

void DailyManagaer::ShowTab(int index, bool selected) const {
  const Object& tab = buttons.at(index)->Owner();
  tab.Get<Image>()->sprite = selected ? pressed : unPressed;
  tab.Child(0).Get<Rect>()->SetAnchoredPosition(selected ? kPressedTabLabel : kRaisedTabLabel);
  missionType.at(index)->SetActive(selected);
  typeText.at(index)->color = selected ? kWhite : kRaisedTabInk;
}

}  // namespace home
