/*
 * Checks what a returning player finds at home: essences stored by the idle station, bounty
 * cool-downs, daily allowances and the silver claim. Each test builds a saved record, launches the
 * game with it, then lets time pass by playing, by pausing with Away or by restarting with a later
 * clock. Results are read from the live record, from the saved JSON or from what the screen shows.
 * The storage and a bounty's cool-down run on the same elapsed time, so many tests check both
 * against one span.
 */
#include "combat/stage/CombatScene_GameManager.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "home/PanelTest.h"
#include "home/bounties/BountyBoard.h"
#include "home/claim/ClaimSilver.h"
#include "home/idle/Idle.h"
#include "home/idle/IdleSystem.h"
#include "home/player/PlayerSafeZone.h"
#include "home/world/GameplayManager.h"
#include "services/ads/AdsCD.h"
#include "services/clock/WorldTimeAPI.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::SizeIs;

// Scene index of the home world; the loader is scene 0.
constexpr int kHome = 1;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kCoolDown = 3 * kHour;

constexpr int kIntroductionSession = 5;
constexpr float kPerSecond = 5.0f / kMinute;  // essences, at the first level
// At 5 essences a minute this takes 180 minutes to fill, just as long as a bounty's cool-down.
constexpr float kCapacity = 900;

class ComingBack : public PanelTest {
 protected:
  // Has beaten the first boss and was last seen just now.
  Data::MainData Regular(int sessions = kIntroductionSession + 1) const {
    // The date is copied from options.clock, so a test that wants another start time has to set
    // the clock before it calls this.
    Data::MainData record = Holding(0);
    record.playerActivity.playedSession = sessions;
    record.playerActivity.defeatBoss = 1;
    record.playerActivity.firstPlay = 2;
    record.playerActivity.date = options.clock;
    record.gates = {{.isUnlock = true, .isComplete = true}};
    return record;
  }

  // Puts the first bounty in its paid and resting state, in which both flags are set and claimTime
  // counts down in seconds. The record needs at least one gate.
  static Data::MainData Cooling(Data::MainData record, int seconds = kCoolDown) {
    record.gates[0].canClaim = record.gates[0].haveClaim = true;
    record.gates[0].claimTime = seconds;
    return record;
  }

  static Data::MainData Storing(Data::MainData record, float essences) {
    Data::RowOf(record.currencies, Tag::IdleEssences).amount = essences;
    return record;
  }

  void RestartAfter(double seconds) {
    // Counts from the game's present time, not from the clock of the last launch, so seconds
    // already played are kept and a restart after 0 seconds really adds nothing.
    options.clock = (WorldTimeAPI::Instance->Currentdatetime() + seconds).ToString();
    Launch();
    AwaitScene(kHome);
  }

  void ReloadHome() {
    // The old station is held by reference because Idle::instance may already point to the new
    // one; the reference turning false shows that the old scene is gone.
    const Ref<Idle> last = Idle::instance;
    Scenes::Load(kHome);
    ASSERT_TRUE(driver->PlayUntil([last] { return !last; }, 5));
    driver->Play(0.6f);
  }

  void OpenAt(std::string_view area) {
    driver->Walk(area);
    driver->Play(0.7f);
  }

  void DismissRewards() {
    // The popup can't be closed until its button becomes interactable, so an earlier tap would be
    // lost.
    ASSERT_TRUE(driver->PlayUntil([] { return UIManager::instance->hideClaimRewardPopup->interactable; }, 3));
    driver->Tap("Canvas/ClaimReward");
  }

  static float Stored() { return IdleSystem::Stored(); }
  static const Data::_Gate& Bounty() { return Record().gates.at(0); }
  // Parses what was last written to storage, so it shows whether a change has been saved, while
  // Record() may be ahead of it.
  static Data::MainData Saved() { return Data::MainData::FromJson(Data::MainData::LoadData()); }
  static std::string TextAt(std::string_view path) { return Driver::At(path).Get<Text>()->text; }
};

// --- Time ---

TEST_F(ComingBack, TimeAwayCountsAlikeAcrossAPauseAndARestartButOnlyARestartRefillsAllowances) {
  const struct {
    const char* start;
    int away;
    float stored;
    int coolDownLeft;  // 0 when it is over
    bool newDay;
  } cases[] = {
      {"2030-01-05 10:00:00", 12 * kMinute, 60, kCoolDown - 12 * kMinute, false},
      {"2030-01-05 10:00:00", 2 * kHour, 600, kHour, false},
      {"2030-01-05 10:00:00", 4 * kHour, kCapacity, 0, false},
      {"2030-01-05 10:00:00", 31 * kDay, kCapacity, 0, true},
      {"2030-01-05 23:54:00", 12 * kMinute, 60, kCoolDown - 12 * kMinute, true},
      {"2030-01-05 10:00:00", -2 * kHour, 0, kCoolDown, false},
  };
  constexpr float kSlackSeconds = 4;  // the game's own running
  // Each row runs as a pause and as a restart. Four hours would bring 1200 essences, but the
  // capacity holds them at 900; a clock set back by two hours brings nothing and leaves the
  // cool-down whole.
  for (const auto& [start, away, stored, coolDownLeft, newDay] : cases) {
    for (const bool restart : {false, true}) {
      SCOPED_TRACE(fmt::format("{} s from {}, restart {}", away, start, restart));
      options.clock = start;
      LaunchHome(Cooling(Regular()));
      restart ? RestartAfter(away) : driver->Away(away);

      EXPECT_NEAR(Stored(), stored, kSlackSeconds * kPerSecond);
      EXPECT_EQ(Bounty().haveClaim, coolDownLeft > 0);
      EXPECT_EQ(Bounty().canClaim, coolDownLeft > 0);
      // A finished cool-down puts claimTime back to its full length, ready for the next claim, and
      // does not leave it at 0.
      EXPECT_NEAR(Bounty().claimTime, coolDownLeft > 0 ? coolDownLeft : kCoolDown, kSlackSeconds);
      // The row from 23:54 is away for only 12 minutes but crosses midnight, which is enough for
      // the refill. After a pause the allowances stay at 0 even when the date has changed.
      EXPECT_EQ(Activity().rewardSilver, restart && newDay ? 3 : 0);
      EXPECT_EQ(Activity().explore, restart && newDay ? 2 : 0);
    }
  }
}

TEST_F(ComingBack, TheSameTimeAwayIsCountedOnce) {
  LaunchHome(Cooling(Regular()));
  const auto expectHours = [](int hours) {
    // One hour is 300 essences. The tolerances match: 1 essence takes 12 seconds.
    EXPECT_NEAR(Stored(), hours * kHour * kPerSecond, 1);
    EXPECT_NEAR(Bounty().claimTime, kCoolDown - hours * kHour, 12);
  };
  RestartAfter(kHour);
  // The hour just credited must be saved together with the time up to which it was counted, or
  // this launch would add it again.
  RestartAfter(0);  // before the first tick
  expectHours(1);
  // Half an hour by restart and half by pause make the second hour; the scene reloads after each
  // must add nothing.
  RestartAfter(kHour / 2);
  ReloadHome();
  driver->Away(kHour / 2);
  ReloadHome();
  expectHours(2);
}

TEST_F(ComingBack, QuittingInTheLoaderLosesNeitherTheNightNorTheNewDay) {
  options.clock = "2030-01-05 23:00:00";
  Data::MainData record = Cooling(Regular());
  record.playerActivity.ticket = 30;
  Store(record);
  options.clock = "2030-01-06 00:30:00";
  Launch();
  // Half a second leaves the game in the loader, so this launch has already seen the new date when
  // it is cut short.
  driver->Play(0.5f);
  ASSERT_EQ(Scenes::ActiveIndex(), 0);

  RestartAfter(kHour / 2);
  // From 23:00 to 01:00 are two hours, 600 essences, though the launch at 00:30 came in between.
  EXPECT_NEAR(Stored(), 2 * kHour * kPerSecond, 1);
  EXPECT_NEAR(Bounty().claimTime, kCoolDown - 2 * kHour, 12);
  EXPECT_EQ(Activity().ticket, 0);

  // Neither comes a second time.
  Activity().ticket = 10;
  Record().Save();
  RestartAfter(0);
  EXPECT_NEAR(Stored(), 2 * kHour * kPerSecond, 1);
  EXPECT_EQ(Activity().ticket, 10);
}

TEST_F(ComingBack, AMidnightThatWasPlayedThroughBringsItsDayAtTheNextStart) {
  options.clock = "2030-01-05 23:59:55";
  LaunchHome(Regular());
  driver->Play(5);
  // The saved date has moved on while the spins have not been refilled. The next start therefore
  // can't tell from that date alone that a day is still owed.
  ASSERT_THAT(Saved().playerActivity.date, testing::StartsWith("2030-01-06"));
  EXPECT_EQ(Activity().spinCount, 0);

  RestartAfter(kMinute);
  EXPECT_EQ(Activity().spinCount, 3);
  EXPECT_NEAR(AdsCD::instance->idleTime, kMinute, 2);
  RestartAfter(kMinute);
  EXPECT_FALSE(AdsCD::instance->canshowfeedback);
}

TEST_F(ComingBack, BountiesCoolBeforeTheStationComesAndNothingIsStored) {
  LaunchHome(Cooling(Regular(/*sessions=*/2), 500));
  driver->Play(20);
  const int before = Bounty().claimTime;
  EXPECT_NEAR(before, 480, 1);
  driver->Away(100);
  // Pause and restart add up: 100 and then 200 seconds away come off the same cool-down, while the
  // storage stays at 0 because the station has not been introduced.
  EXPECT_NEAR(Bounty().claimTime, before - 99, 1);
  RestartAfter(200);
  EXPECT_NEAR(Bounty().claimTime, before - 299, 2);
  EXPECT_EQ(Stored(), 0);
  EXPECT_FALSE(IsShown("IdleStation"));

  // With a date that can't be parsed, no time is credited. About 180 seconds were left, so the
  // hour would otherwise have ended the cool-down.
  Activity().date = "yesterday";
  driver->Away(kHour);
  EXPECT_THAT(journal.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Failed to parse dates")));
  EXPECT_TRUE(Bounty().haveClaim);
}

TEST_F(ComingBack, TimeRunsOnInAStageWhereThereIsNeitherStationNorBoard) {
  LaunchHome(Cooling(Regular(), 10 * kMinute));
  Press("//BountyButton");
  EnterStage(1);
  ASSERT_FALSE(Idle::instance);
  ASSERT_FALSE(BountyBoard::instance);

  const float stored = Stored();
  const int left = Bounty().claimTime;
  // A time scale of 0 stops scaled time, so both counters have to run on real time to pass. Two
  // minutes bring 10 essences and take 120 seconds off the bounty.
  Time::SetScale(0);  // as under a popup
  driver->Play(2 * kMinute);
  Time::SetScale(1);
  EXPECT_NEAR(Stored() - stored, 10, 1.1f * kPerSecond);
  EXPECT_NEAR(left - Bounty().claimTime, 2 * kMinute, 1);

  driver->Away(kHour);
  EXPECT_FALSE(Bounty().haveClaim);
  Stage().BackToSafeZone();
  AwaitScene(kHome);
  // The 10 from the stage and 300 for the hour away, with half an essence, or 6 seconds, of slack.
  EXPECT_NEAR(Stored() - stored, 310, 0.5f);
}

TEST_F(ComingBack, OldAndImpossibleSavedValuesAreMended) {
  Data::MainData record = Storing(Cooling(Regular(), 2'000'000'000), 1e9f);
  record.idleLevel = {.idlelevel = 99, .idlestoragelevel = -4};
  record.playerActivity.rewardSilver = 70;
  LaunchHome(record);
  // One warning for each value out of range: cool-down, essences, both levels and the silver
  // allowance. Each is brought to its nearest limit, such as level 99 to 10 and -4 to 1.
  EXPECT_THAT(TakeWarnings(), SizeIs(5));
  EXPECT_EQ(Saved().idleLevel.idlelevel, 10);
  EXPECT_EQ(Saved().idleLevel.idlestoragelevel, 1);
  EXPECT_EQ(Saved().playerActivity.rewardSilver, 3);
  EXPECT_EQ(Stored(), kCapacity);
  EXPECT_NEAR(Bounty().claimTime, kCoolDown, 3);

  // Levels found in Preferences replace those in the record. The keys are then removed, so a later
  // start can't overwrite newer levels with them.
  Preferences::SetInt("IdleLevel", 4);
  Preferences::SetInt("IdleStorageLevel", 2);
  RestartAfter(0);
  EXPECT_EQ(IdleSystem::RateLevel(), 4);
  EXPECT_EQ(IdleSystem::StorageLevel(), 2);
  EXPECT_FALSE(Preferences::Has("IdleLevel") || Preferences::Has("IdleStorageLevel"));
}

// --- The idle station ---

TEST_F(ComingBack, TheStationIsIntroducedInWhicheverWorldIsShownAndCanBeUsedThere) {
  for (const int world : {0, 1}) {
    SCOPED_TRACE(world);
    Data::MainData record = Regular(kIntroductionSession);
    record.playerActivity.currentWorld = world;
    LaunchHome(record);
    EXPECT_FALSE(IsShown("IdleStation"));
    // Now the introduction is under way: the player is held still, and the station stands within
    // 15 units of him in either world.
    driver->Play(1.4f);
    EXPECT_FALSE(Player::instance->canMove);
    EXPECT_LT(glm::distance(Driver::At("IdleStation").Position(), Player::instance->Position()), 15);
    Photograph(fmt::format("idle-introduction-{}", world));
    driver->Play(3);
    // The session count moves past the introduction and is saved, so that the next launch doesn't
    // play it again.
    EXPECT_EQ(Saved().playerActivity.playedSession, kIntroductionSession + 1);
    EXPECT_GT(Stored(), 0);

    OpenAt("IdleStation");
    EXPECT_TRUE(IsShown("Canvas/Idle"));
  }
}

TEST_F(ComingBack, TheIntroductionWaitsForTheBattleReport) {
  // One session short of the introduction, so it falls due only with the return from the stage.
  LaunchHome(Regular(kIntroductionSession - 1));
  EnterStage(1);
  CurrencyManager::instance->essencesPerSection = 10;
  Stage().BackToSafeZone();
  AwaitScene(kHome);
  driver->Play(5);
  EXPECT_FALSE(IsShown("IdleStation"));
  driver->Tap("Canvas/BattleReport//Claim");
  driver->Play(3);
  EXPECT_TRUE(IsShown("IdleStation"));
  EXPECT_TRUE(Player::instance->canMove);
}

TEST_F(ComingBack, TheStationShowsHowFullItIsAndAMarkerLeadsToItWhenFull) {
  // The look changes at half of the capacity: 449 is still Low and 450 is High. The marker needs
  // the full 900.
  const std::pair<float, std::string> looks[] = {{0, "Empty"}, {449, "Low"}, {450, "High"}, {kCapacity, "High"}};
  LaunchHome(Regular());
  IdleSystem::instance->time = 0;  // holds the storage still
  for (const auto& [stored, look] : looks) {
    CurrencyManager::SetCurrenciesValue(Tag::IdleEssences, stored);
    Idle::instance->Init();
    driver->Play(0.2f);
    for (const Object* state : Idle::instance->state) EXPECT_EQ(state->IsActive(), state->name == look) << stored;
    EXPECT_EQ(IsShown("Canvas/IdleMarker"), stored == kCapacity);
  }
  // The station is out of view, so the marker is held with its right edge at the screen's.
  EXPECT_NEAR(Idle::instance->Indicator->Owner().Get<Rect>()->WorldBounds().max.x, Canvas::ScreenSize().x, 1);
  Photograph("idle-marker");
  OpenAt("IdleStation");
  // Opening the station is enough to hide the marker; nothing has been collected yet.
  EXPECT_FALSE(IsShown("Canvas/IdleMarker"));
}

TEST_F(ComingBack, TheStationPaysOutAndSellsLevelsUpToTheLast) {
  Data::MainData record = Storing(Regular(), kCapacity);
  record.idleLevel = {.idlelevel = 9, .idlestoragelevel = 1};
  // Exactly the price of both upgrades below, which leaves no silver for a third.
  record.currencies[Tag::Silver].amount = 10'400;
  LaunchHome(record);
  OpenAt("IdleStation");
  EXPECT_EQ(TextAt("Canvas/Idle//Bar/Amount"), "900/900");
  Photograph("idle-panel");

  driver->Tap("Canvas/Idle//Collect");
  // The essences arrive with the tap itself, before the popup is dismissed. The storage is not
  // quite 0 afterwards because it goes on filling.
  EXPECT_EQ(CurrencyManager::GetCurrency(Tag::Essences), kCapacity);
  EXPECT_LT(Stored(), 1);
  DismissRewards();

  Press("Canvas/Idle//Storage/Buy");
  Press("Canvas/Idle//Rate/Buy");
  EXPECT_EQ(Silver(), 0);
  EXPECT_EQ(Saved().idleLevel.idlelevel, 10);
  EXPECT_EQ(TextAt("Canvas/Idle//Rate/Buy/Face/Label"), "MAXED");
  EXPECT_EQ(TextAt("Canvas/Idle//Storage/Now"), "1800");
  // The next storage level can't be paid for, so its price is red; a press then gives only a
  // message and leaves the level at 2.
  EXPECT_EQ(Driver::At("Canvas/Idle//Storage/Buy/Face/Label").Get<Text>()->color, kRed);
  EXPECT_THAT(TakeEventNames(), IsSupersetOf({"Feature_Popup_Idle", "Idle_Idle Up Type_Collect Essences",
                                              "Idle_Upgrade_Storage_Level_2", "Idle_Upgrade_SpeedLevel_10"}));
  Photograph("idle-maxed");

  Press("Canvas/Idle//Storage/Buy");
  EXPECT_EQ(Toast(), "Not Enough Silver");
  EXPECT_EQ(IdleSystem::StorageLevel(), 2);
}

// --- Bounties ---

TEST_F(ComingBack, TheFeatureMenuComesWithTheFirstBossAndPointsAtTheBoardUntilItIsOpened) {
  LaunchHome();
  driver->Play(6);
  for (const char* path : {"//BountyButton", "//BountyZone"}) EXPECT_FALSE(IsShown(path)) << path;
  EXPECT_TRUE(IsShown("//SilverButton")) << "which waits only for the tutorial";

  Data::MainData record = Regular();
  record.gates[0].canClaim = record.gates[0].haveReward = true;
  LaunchHome(record);
  driver->Play(0.5f);
  EXPECT_TRUE(IsShown("//FeatureHighlight") && IsShown("//BountyButton/Notice"));
  // While the highlight points at the bounty button, the daily button is blocked; opening the
  // board once releases it, and a restart does not bring the highlight back.
  EXPECT_FALSE(GameplayManager::instance->DailyButton->interactable);
  Photograph("feature-highlight");

  Press("//BountyButton");
  EXPECT_FALSE(IsShown("//FeatureHighlight"));
  EXPECT_TRUE(GameplayManager::instance->DailyButton->interactable);
  RestartAfter(30 * kDay);
  EXPECT_FALSE(IsShown("//FeatureHighlight"));
  EXPECT_TRUE(IsShown("//BountyButton/Notice"));  // an unclaimed bounty keeps
}

TEST_F(ComingBack, ABountyIsPaidOnceAndPostedAgainAfterItsCoolDown) {
  Data::MainData record = Regular();
  // Three states side by side: a reward waiting, a bounty at rest, and one that is only unlocked.
  record.gates = {{.canClaim = true, .haveReward = true, .isUnlock = true},
                  {.claimTime = 5000, .canClaim = true, .haveClaim = true, .isUnlock = true},
                  {.isUnlock = true}};
  LaunchHome(record);
  OpenAt("//BountyZone");
  EXPECT_EQ(TextAt("Canvas/BountyBoard//Caves/Name"), "???");
  Photograph("bounty-board");

  driver->Tap("Canvas/BountyBoard//Forest/Buy");
  EXPECT_TRUE(Saved().gates[0].haveClaim);
  EXPECT_FALSE(Saved().gates[0].haveReward);
  EXPECT_FALSE(IsShown("//BountyButton/Notice"));
  EXPECT_THAT(TakeEventNames(), Contains("Bounty_Claim_1"));
  driver->Play(1);
  EXPECT_EQ(TextAt("Canvas/BountyBoard//Forest/Countdown"), "02:59:59");
  Photograph("bounty-paid");

  RestartAfter(kCoolDown - 10);
  Press("//BountyButton");
  // Read after the restart, so the balance also shows that the payment was saved and was made only
  // once.
  EXPECT_EQ(Silver(), 300);
  EXPECT_EQ(CurrencyManager::GetCurrency(Tag::Runes), 10);
  EXPECT_FALSE(IsShown("Canvas/BountyBoard//Forest/Buy") || IsShown("Canvas/BountyBoard//Forest/Wanted"));
  // The last seconds run out with the board open, so the poster has to return without the board
  // being opened again.
  driver->Play(10);
  EXPECT_TRUE(IsShown("Canvas/BountyBoard//Forest/Wanted"));
  EXPECT_FALSE(IsShown("Canvas/BountyBoard//Forest/Countdown"));
}

// --- The silver claim ---

TEST_F(ComingBack, TheSilverClaimGrowsWithThePortalsOfBothWorlds) {
  const std::pair<int, int> amounts[] = {{1, 1000}, {2, 2500}, {3, 5000}, {4, 10'000}};
  for (const auto& [portals, silver] : amounts) {
    Data::MainData record = Regular();
    record.gates.assign(portals, {.isUnlock = true});
    // The amount depends on the number of portals, not on the world shown: one pays 1000 here as
    // well.
    record.playerActivity.currentWorld = 1;
    LaunchHome(record);
    EXPECT_EQ(ClaimSilver::instance->amountText->text, fmt::format("{} <sprite=0>", silver));
  }

  LaunchHome(Regular());
  driver->Walk("//GateZone0");
  // The walk opens a second portal, and the amount has to follow at once, without a new launch.
  EXPECT_TRUE(driver->PlayUntil([] { return ClaimSilver::instance->RewardAmount == 2500; }, 10));
}

TEST_F(ComingBack, SilverIsClaimedForAVideoOrCrystalAndThenRests) {
  Data::MainData record = Regular();
  record.playerActivity.rewardSilver = 1;
  // One short of two payments of 30, so the first succeeds and leaves 29, and the second is
  // refused.
  record.currencies[Tag::Crystal].amount = 59;
  LaunchHome(record);
  Press("//SilverButton");
  Photograph("silver-claim");
  driver->Tap("Canvas/SilverClaim//Watch");
  ASSERT_TRUE(driver->PlayUntil([] { return Silver() == 1000; }, 10));
  EXPECT_EQ(Saved().playerActivity.rewardSilver, 0);
  DismissRewards();

  // The button rests for 300 seconds after a claim: still hidden after 290, back after 10 more.
  driver->Play(290);
  EXPECT_FALSE(IsShown("//SilverButton"));
  driver->Play(10);
  Press("//SilverButton");
  Press("Canvas/SilverClaim//Watch");  // none is left, so no video covers the other button
  Press("Canvas/SilverClaim//Pay");
  EXPECT_EQ(Silver(), 2000);

  // The rest outlasts a restart: after one minute it is still running, and after five more it is
  // over.
  RestartAfter(kMinute);
  EXPECT_FALSE(IsShown("//SilverButton"));
  RestartAfter(5 * kMinute);
  driver->Play(0.5f);
  Press("//SilverButton");
  Press("Canvas/SilverClaim//Pay");
  Photograph("silver-claim-spent");
  EXPECT_EQ(Toast(), "Not Enough Crystal");
  EXPECT_EQ(CurrencyManager::GetCurrency(Tag::Crystal), 29);
}

}  // namespace
