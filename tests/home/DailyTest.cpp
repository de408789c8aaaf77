/*
 * Checks the daily missions: progress brings tickets, and tickets open chests that pay once a day.
 * The fixture launches home with chosen tickets and mission progress, opens the panel by tapping
 * as a player would, and reads rows, chests and wallet. One test first wins a whole stage with
 * StagePilot, so that its kills and essences can be found again in the missions. Later checks
 * build on the claims before them, so the order within a test matters.
 */
#include "combat/stage/CombatScene_GameManager.h"
#include "engine/platform/Preferences.h"
#include "home/PanelTest.h"
#include "home/daily/DailyManagaer.h"
#include "playtest/pilot/StagePilot.h"

using namespace playtest;

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class DailyMissions : public PanelTest {
 protected:
  // He has been here earlier today, and has a boss behind him.
  static Data::MainData Regular(int tickets, std::vector<Data::DailyMissionTask> missions) {
    Data::MainData record = Holding(0);
    // Has to be the day on which the game starts; an earlier date would begin a new day and clear
    // the tickets and progress given here.
    record.playerActivity.date = "2030-01-05 08:00:00";
    record.playerActivity.defeatBoss = 1;
    record.playerActivity.ticket = tickets;
    record.dailyMissionTask = std::move(missions);
    return record;
  }

  static DailyManagaer& Daily() { return *Driver::At("DailyManager").Get<DailyManagaer>(); }

  void Open() {
    // Until the bounty board has been opened once, the highlight blocks the daily button, so the
    // way to the panel leads through the board.
    if (Preferences::GetInt("FirstDefeatBoss") == 0) {
      driver->Tap("Canvas/FeatureMenu/BountyButton");
      driver->Play(0.6f);
      driver->Tap("Canvas/BountyBoard/Window/Close");
    }
    driver->Tap("Canvas/FeatureMenu/DailyButton");
    driver->Play(0.6f);
  }

  void Restart() {
    Launch();
    AwaitScene(1);
    driver->Play(0.6f);
  }

  void Claim(std::string_view mission) {
    driver->Tap(fmt::format("Canvas/Daily//Pages/Missions/{}/Buy", mission));
    driver->Play(0.6f);
  }

  void TapChest(int id) { driver->Tap(Daily().ticketrewardButton.at(id)->Owner()); }

  void DismissRewards() {
    ASSERT_TRUE(driver->PlayUntil([] { return UIManager::instance->hideClaimRewardPopup->interactable; }, 3));
    driver->Tap("Canvas/ClaimReward");
  }

  static std::vector<std::string> RowOrder() {
    std::vector<std::string> names;
    for (const auto& row : Driver::At("Canvas/Daily//Pages/Missions").Children()) names.push_back(row->name);
    return names;
  }

  static std::vector<bool> Glowing() {
    std::vector<bool> glowing;
    // Reads each aura's own flag, not whether it is visible, so the result also holds while the
    // panel is closed.
    for (const Object* aura : Daily().aura) glowing.push_back(aura->IsActiveSelf());
    return glowing;
  }

  static std::vector<float> Wallet() {
    // Crystal, silver and runes, in the order in which the expectations list them.
    return {CurrencyManager::GetCurrency(Tag::Crystal), Silver(), CurrencyManager::GetCurrency(Tag::Runes)};
  }
};

// The report, the rating and the feature menu's highlight all come with this homecoming.
TEST_F(DailyMissions, TheFirstVictoryCountsAndEachOfItsPopupsIsReachedInTurn) {
  Data::MainData record = Graduate();
  record.stats = {{.level = 200}, {}, {.level = 2000}, {}};
  record.playerActivity.haverating = 0;
  LaunchHome(record);
  EXPECT_THAT(Record().dailyMissionTask, SizeIs(4));
  EXPECT_FALSE(IsShown("Canvas/Rating"));

  EnterStage(1);
  StagePilot pilot(*driver);
  // Bounds the fight to ten minutes of real time, so that a pilot who can't win does not hang the
  // test.
  const double deadline = Time::RealNow() + 600;
  while (Stage().State != CombatSceneState::EndGame && Time::RealNow() < deadline) pilot.Act();
  // The pilot may leave the stick pushed, which would make the player walk off at home.
  driver->Stick(Vec2(0));
  AwaitScene(1);
  // Noted before the report is claimed, to be compared with the progress of the third and fourth
  // mission.
  const int kills = CurrencyManager::instance->defeated;
  const float essences = CurrencyManager::GetCurrency(Tag::Essences);
  ASSERT_GT(kills, 0);
  ASSERT_GT(essences, 0);

  ASSERT_TRUE(driver->PlayUntil([] { return UIManager::instance->ClaimBattleReward->interactable; }, 10));
  Photograph("daily-first-report");
  driver->Tap("Canvas/BattleReport//Claim");
  driver->Play(2.5f);
  Photograph("daily-first-rating");
  driver->Tap("Canvas/Rating//Close");
  driver->Tap("Canvas/FeatureMenu/DailyButton");
  // The highlight still blocks this button, so the tap must do nothing; Open then takes the way
  // through the board.
  EXPECT_FALSE(IsShown("Canvas/Daily"));

  Open();
  Photograph("daily-first-victory");
  const auto progress = [](float value) { return Field(&dailytask_tag::currentProgress, value); };
  EXPECT_THAT(Daily().dailytask_Tags,
              ElementsAre(progress(1), progress(1), progress(static_cast<float>(kills)), progress(essences)));
  Claim("LogIn");
  Claim("Boss");
  EXPECT_THAT(Glowing(), ElementsAre(true, true, false, false));
}

TEST_F(DailyMissions, TicketsReachChestsThatPayOnceADay) {
  // Log-in and boss are done, enemies stand at 25 of 60, and 5000 essences are far above the 400
  // needed.
  LaunchHome(Regular(0, {{1}, {1}, {25}, {5000}}));
  Open();
  Photograph("daily-open");
  EXPECT_EQ(Daily().dailytask[2]->progress->text, "25/60");
  EXPECT_FALSE(Daily().dailytask[2]->claim_bttn->Owner().IsActive());
  // No tickets yet, so the first chest must not pay.
  TapChest(0);
  EXPECT_THAT(Wallet(), Each(0));

  for (const char* mission : {"Boss", "LogIn", "Essences"}) Claim(mission);
  // A claimed row moves to the end, so the rows follow the order of the claims. After a restart
  // the claimed ones are back in their fixed order, still behind the open one.
  EXPECT_THAT(RowOrder(), ElementsAre("Enemies", "Boss", "LogIn", "Essences"));
  EXPECT_EQ(Daily().currentTickets->text, "30");
  TapChest(0);
  DismissRewards();
  // The second tap adds nothing: the wallet holds one payment of 10 crystal and 500 silver.
  TapChest(0);
  EXPECT_THAT(Wallet(), ElementsAre(10, 500, 0));
  Photograph("daily-claimed");

  Restart();
  Open();
  EXPECT_THAT(RowOrder(), ElementsAre("Enemies", "LogIn", "Boss", "Essences"));
  EXPECT_THAT(Glowing(), ElementsAre(false, true, true, false));
  // The third chest is taken while the second is still waiting, since chests need not be opened in
  // order. It adds 20 crystal and 10 runes.
  TapChest(2);
  driver->Play(1);
  Photograph("daily-reward");
  DismissRewards();
  EXPECT_THAT(Wallet(), ElementsAre(30, 500, 10));

  driver->Tap("Canvas/Daily//Tabs/Chests");
  EXPECT_FALSE(IsShown("Canvas/Daily//Pages/Missions"));
  Photograph("daily-chests");
  driver->Tap("Canvas/Daily//Close");
  EXPECT_FALSE(IsShown("Canvas/Daily"));

  // Just past midnight, which resets tickets, chests and progress. The log-in mission can be
  // claimed again because this start completes it.
  options.clock = "2030-01-06 00:00:30";
  Restart();
  Open();
  EXPECT_EQ(Daily().currentTickets->text, "0");
  EXPECT_THAT(Record().ticketRewards, Each(Field(&Data::TicketReward::hadClaim, false)));
  EXPECT_EQ(Daily().dailytask[3]->progress->text, "0/400");
  Claim("LogIn");

  // The day begins once, however often the home world does.
  Scenes::Load(1);
  driver->Play(0.6f);
  // Loading home again on the same day must keep the 10 tickets just earned.
  EXPECT_EQ(Activity().ticket, 10);
  EXPECT_THAT(Glowing(), ElementsAre(true, false, false, false));
}

TEST_F(DailyMissions, EveryChestAtOrBelowTheCountIsReached) {
  struct Case {
    int saved;
    std::string shown;
    std::vector<bool> reached;
  };
  for (const Case& with :
       {Case{9, "19", {true, false, false, false}}, Case{25, "35", {true, true, true, false}},
        Case{-50, "10", {true, false, false, false}}, Case{INT_MAX, "40", {true, true, true, true}}}) {
    SCOPED_TRACE(with.saved);
    LaunchHome(Regular(with.saved, {{1}, {-3}}));
    Open();
    Claim("LogIn");
    EXPECT_EQ(Daily().currentTickets->text, with.shown);
    EXPECT_EQ(Glowing(), with.reached);
    EXPECT_EQ(Daily().dailytask[1]->progress->text, "0/1");
  }
}

TEST(MissionNames, OnlyWholeKeyWordsAreHighlighted) {
  // The number is marked as well, but Bosses stays plain because a match has to be a whole word.
  EXPECT_EQ(DailyManagaer::HighlightIntegers("Log in, fell 2 Bosses"),
            "<color=#1e263e>Log in</color>, fell <color=#1e263e>2</color> Bosses");
}

}  // namespace
