/*
 * Tests the spin that raises a random stat, paid for with 20 crystals or a video. A spin takes its
 * price at the start and gives its level later, and most of the tests act in between: they tap
 * again, close the screen, change the scene or quit. Which stat wins is random, so they compare
 * the sum of all levels.
 */
#include "home/PanelTest.h"
#include "home/stats/StatManager.h"
#include "home/stats/UpgradeStatList.h"

namespace {

using testing::Contains;
using testing::EndsWith;

class Roulette : public PanelTest {
 protected:
  // The saved date and count go together: the spins are those left on that day.
  void Open(float crystal, int spins) {
    Data::MainData record = Holding(1000, crystal);
    record.playerActivity.date = "2030-01-05 08:00:00";
    record.playerActivity.spinCount = spins;
    LaunchHome(record);
    driver->Walk("//StatZone");
    driver->Play(0.7f);
  }

  static UpgradeStatList& Screen() { return *UpgradeStatList::instance; }
  static float Crystal() { return CurrencyManager::GetCurrency(Tag::Crystal); }
  void Pay() { driver->Tap(Screen().Spin->Owner()); }
  void Watch() { driver->Tap(Screen().freeSpin->Owner()); }

  static int Levels() {
    int levels = 0;
    for (const Data::_Stat& row : Record().stats) levels += row.level;
    return levels;
  }
};

TEST_F(Roulette, ThreeSpinsByCrystalOrVideoAndThenTheCountdown) {
  Open(30, 3);
  Photograph("roulette-ready");
  Pay();
  driver->Play(0.45f);
  Photograph("roulette-spinning");
  // The wheel is still turning, so neither this second payment nor the purchase after it may do
  // anything. Later 10 crystals remain of 30, which shows one price taken and not two, and the
  // silver is still 1000.
  Pay();
  driver->Tap("Canvas/Upgrade//Light/Buy");
  EXPECT_EQ(Levels(), 0);
  driver->Play(0.8f);
  Photograph("roulette-won");
  EXPECT_THAT(Toast(), EndsWith(" LEVEL UP ")) << "the toast keeps its blank at the end";
  EXPECT_EQ(Levels(), 1);
  EXPECT_EQ(Screen().gemText->text, "10");
  EXPECT_EQ(Silver(), 1000);

  driver->Play(1.5f);
  Pay();
  EXPECT_EQ(Toast(), "Not Enough Crystal");
  EXPECT_EQ(Screen().spinCount->text, "2/3");

  for (int video = 0; video < 2; ++video) {
    Watch();
    driver->Play(9);
  }
  EXPECT_THAT(TakeEventNames(), Contains("Ads_Reward_Random_Stat").Times(2));
  EXPECT_EQ(Levels(), 3);
  EXPECT_EQ(Crystal(), 10);
  EXPECT_FALSE(Screen().spinFeature->IsActive());
  for (const StatTag* row : Screen().statTag) EXPECT_FALSE(row->outline->IsActive());
  // The seconds are left out, as they depend on how much time the steps above have played.
  EXPECT_THAT(Screen().countDownBox->text, testing::StartsWith("13:59:"));
  Photograph("roulette-spent");
}

// The level must arrive although nothing is left to show it, first with the panel closed and then
// with the home scene replaced. The flag must drop as well, because purchases are ignored while it
// is set.
TEST_F(Roulette, ASpinOutlastsItsScreenAndItsScene) {
  Open(100, 3);
  Pay();
  driver->Tap("Canvas/Upgrade//Close");
  driver->Play(1.1f);
  EXPECT_EQ(Levels(), 1);

  UIManager::instance->ShowUIElement("Upgrade");
  driver->Play(0.6f);
  Pay();
  Scenes::Load(2);
  driver->Play(1.5f);
  EXPECT_EQ(Levels(), 2);
  EXPECT_EQ(Activity().spinCount, 1);
  EXPECT_FALSE(StatManager::instance->isRoulette);
}

// The spin is one of the day it was begun on: a new day still has all three.
TEST_F(Roulette, ASpinThatWasQuitGivesItsLevelOnceAtTheNextStartAndCostsOnlyItsOwnDay) {
  const DriverOptions first = options;
  for (const auto& [restart, spins] : {std::pair{"2030-01-05 10:05:00", 2}, {"2030-01-06 09:00:00", 3}}) {
    SCOPED_TRACE(restart);
    // Puts back the first clock, which the round before moved on to its restart time.
    options = first;
    Open(30, 3);
    Pay();
    driver->Play(0.3f);
    ASSERT_EQ(Levels(), 0);
    EXPECT_EQ(Screen().spinCount->text, "3/3");
    options.clock = restart;
    // The first start hands over the level of the broken spin, and the second must not hand it
    // over again. The price of 20 was taken before the quit, so 10 crystals remain throughout.
    for (int start = 0; start < 2; ++start) {
      Launch();
      AwaitScene(1);
      EXPECT_EQ(Levels(), 1);
      EXPECT_EQ(Crystal(), 10);
      EXPECT_EQ(Activity().spinCount, spins);
    }
  }
}

// The video is watched to its end and reported, but the crystal spin has used up the last turn by
// then. One level is given, and the count stops at 0 instead of falling to -1.
TEST_F(Roulette, AVideoBegunDuringTheLastSpinGivesNoFourth) {
  Open(100, 1);
  Pay();
  Watch();
  driver->Play(9);
  EXPECT_THAT(TakeEventNames(), Contains("Ads_Reward_Random_Stat"));
  EXPECT_EQ(Levels(), 1);
  EXPECT_EQ(Activity().spinCount, 0);
}

TEST_F(Roulette, ASavedCountOutOfRangeIsMended) {
  for (const auto& [saved, shown] : {std::pair{-2, "0/3"}, {99, "3/3"}}) {
    Open(0, saved);
    EXPECT_EQ(Screen().spinCount->text, shown);
    EXPECT_EQ(Screen().countDownBox->Owner().IsActive(), saved < 0);
  }
}

// Shares go by rank, not by level alone: the lowest gets 70 percent and the highest 5, while the
// two rows tied at level 1 get 15 and 10, the earlier one more. Each of the 100,000 draws adds
// 0.001, so the shares add up to 100. The tolerance of 0.5 is over three standard deviations of
// the largest share, which is about 0.145.
TEST_F(Roulette, TheDrawFavoursTheLowestLevel) {
  LaunchHome();
  Record().stats = {{.level = 3}, {.level = 1}, {.level = 1}, {.level = 0}};
  std::array<double, 4> percent{};
  for (int draw = 0; draw < 100'000; ++draw) percent.at(StatManager::instance->RandomStat()) += 0.001;
  EXPECT_THAT(percent, testing::Pointwise(testing::DoubleNear(0.5), std::array<double, 4>{5, 15, 10, 70}));
}

}  // namespace
