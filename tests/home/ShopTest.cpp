/*
 * Tests the home world's three shopping panels: stats, weapons and exploration. Each fixture makes
 * its own area, triggers it as if the walker had come in, and then works the rows of the panel
 * that opens. Several tests overwrite prices or the live record after the launch but before the
 * visit, so that the panel opens on known numbers. They then compare what the panel shows with
 * what the wallet and the record hold.
 */
#include "home/PanelTest.h"
#include "home/exploration/ExploreBoard.h"
#include "home/exploration/ExploreZone.h"
#include "home/player/Player.h"
#include "home/stats/StatManager.h"
#include "home/stats/Upgrade.h"
#include "home/stats/UpgradeStatList.h"
#include "home/weapons/UpgradeWeapon.h"
#include "home/weapons/UpgradeWeaponList.h"
#include "home/weapons/WeaponManager.h"
#include "home/weapons/WeaponViewer.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

class StatScreen : public PanelTest {
 protected:
  // The new area has no camera of its own, so it borrows the scene's before the visit. It is
  // returned so that a test can also leave it or come in again.
  Upgrade& Open() {
    Upgrade& area = *Make("Upgrade:").Get<Upgrade>();
    area.playermodelCamera = &Driver::At("PlayerModelCamera");
    Visit(area);
    return area;
  }

  static StatTag& Row(int id) { return *UpgradeStatList::instance->statTag.at(id); }
  void Buy(int id) { driver->Tap(Row(id).UpgradeBttn->Owner()); }
};

// The price doubles from 100 to 400 and then goes straight to the ceiling of 1000, where it stays.
// The five prices add up to 2700, exactly the silver held, so the last purchase empties the wallet
// and turns the price red. Five levels of 0.5 on a base of 5 make a speed of 7.5, while costLevel
// stops at 3.
TEST_F(StatScreen, ChargesThePriceItShowsUpToTheCeiling) {
  LaunchHome(Holding(2700));
  Stat& speed = StatManager::instance->playerStat->stats[PlayerStat::kSpeed];
  // Replaces the live stat as a whole, keeping only its icon, so the figures below do not depend
  // on the game's own balance.
  speed = {.name = "Speed",
           .icon = speed.icon,
           .baseStat = 5,
           .increasePerUpgrade = 0.5f,
           .baseCost = 100,
           .increaseCostPerUpgrade = 2,
           .maxCost = 1000};
  Open();
  Photograph("stats-affordable");
  const StatTag& row = Row(PlayerStat::kSpeed);
  for (const int price : {100, 200, 400, 1000, 1000}) {
    EXPECT_EQ(row.upgradePrice->text, fmt::format("{}<sprite=0>", price));
    EXPECT_EQ(row.upgradePrice->color, kWhite);
    const float before = Silver();
    Buy(PlayerStat::kSpeed);
    EXPECT_EQ(before - Silver(), price);
  }
  EXPECT_EQ(Record().stats[PlayerStat::kSpeed].costLevel, 3);
  EXPECT_EQ(Player::instance->speed, 7.5f);
  EXPECT_EQ(row.baseStat->text + " " + row.nextStat->text, "7.5 8");
  EXPECT_EQ(UpgradeStatList::instance->silverText->text, "0");
  EXPECT_EQ(row.upgradePrice->color, kRed);

  // During a spin a purchase is ignored without a word. The same tap after it is refused with a
  // toast, which shows that the silence came from the flag and not from the empty wallet.
  StatManager::instance->isRoulette = true;
  Buy(PlayerStat::kSpeed);
  EXPECT_EQ(Toast(), "");
  StatManager::instance->isRoulette = false;
  Buy(PlayerStat::kSpeed);
  EXPECT_EQ(Toast(), "Not Enough Silver");
  EXPECT_EQ(Record().stats[PlayerStat::kSpeed].level, 5);
  driver->Play(0.4f);
  Photograph("stats-too-dear");
}

TEST_F(StatScreen, OpensOnceAVisitAndOnlyAfterThePrologue) {
  LaunchHome();
  Activity().finishPrologue = 0;
  Upgrade& area = Open();
  EXPECT_FALSE(IsShown("Canvas/Upgrade"));
  // Ends the first visit, so that the next trigger counts as a new one.
  area.Exit();
  EXPECT_FALSE(IsShown("PlayerModelCamera"));

  Activity().finishPrologue = 1;
  Visit(area);
  driver->Tap("Canvas/Upgrade//Close");
  // He is still standing in the area, and the panel must not open again by itself.
  driver->Play(0.2f);
  EXPECT_FALSE(IsShown("Canvas/Upgrade"));
}

// Buying health must leave task 6 open; only light closes it. When task 5 ends is not fixed here,
// only that it is done once light has been bought.
TEST_F(StatScreen, TheFirstLightBoughtEndsItsLesson) {
  LaunchHome(Holding(1000));
  Record().tasks[5].isDone = Record().tasks[6].isDone = false;
  Open();
  Buy(PlayerStat::kHealth);
  EXPECT_FALSE(Record().tasks[6].isDone);
  Buy(PlayerStat::kLight);
  EXPECT_TRUE(Record().tasks[5].isDone && Record().tasks[6].isDone);
  EXPECT_EQ(Activity().lastTask, 7);
  EXPECT_THAT(TakeEventNames(), IsSupersetOf({"Tutorial_Step7_End", "Tutorial_Step8_End", "StatUpgrade_Stat_0"}));
}

class WeaponScreen : public PanelTest {
 protected:
  UpgradeWeapon& Open() {
    UpgradeWeapon& area = *Make("UpgradeWeapon:").Get<UpgradeWeapon>();
    area.weaponsViewCamera = &Driver::At("WeaponsViewCamera");
    Visit(area);
    return area;
  }

  static WeaponTag& Row(int id) { return *UpgradeWeaponList::instance->weaponTag.at(id); }
  static Object& ModelOf(int id) { return *WeaponViewer::instance->weapons.at(id); }
  // Buy taps the row's button, which unlocks or upgrades, while Select taps its name, which
  // previews a locked weapon and equips an owned one.
  void Buy(int id) { driver->Tap(Row(id).UnlockUpgradeBttn->Owner()); }
  void Select(int id) { driver->Tap(Row(id).WeaponName->Owner()); }
};

TEST_F(WeaponScreen, ALockedWeaponIsPreviewedAndThenBoughtWithAReveal) {
  LaunchHome();
  const WeaponManager& weapons = *WeaponManager::instance;
  // Exactly the price of weapon 1, so that its price shows white and that of weapon 2 red.
  CurrencyManager::SetCurrenciesValue(Tag::Silver, static_cast<float>(weapons.WeaponAt(1).unlockPrice));
  Open();
  Photograph("weapons-locked");
  EXPECT_EQ(Row(1).upgradePrice->color, kWhite);
  EXPECT_EQ(Row(2).upgradePrice->color, kRed);
  EXPECT_EQ(Row(2).NextWeaponDamage->text, "???");

  Select(2);
  Buy(2);
  EXPECT_EQ(Toast(), "Not Enough Silver");
  EXPECT_EQ(UpgradeWeaponList::instance->weaponName->text, weapons.WeaponAt(2).name);
  EXPECT_TRUE(ModelOf(2).IsActive() && !ModelOf(0).IsActive());
  // A preview changes the name and the model on show, but not the weapon he carries.
  EXPECT_EQ(Activity().currentWeapon, 0);

  Buy(1);
  EXPECT_EQ(Silver(), 0);
  // Buying also equips: the damage, the model and the outline all move to weapon 1 without a
  // separate selection.
  EXPECT_EQ(weapons.damage, weapons.WeaponAt(1).damage);
  EXPECT_TRUE(ModelOf(1).IsActive() && Row(1).SelectedOutline->IsActive() && !Row(1).LockOverlay->IsActive());
  driver->Play(0.7f);
  driver->Tap("Canvas/WeaponReveal/Continue");  // still fading in
  driver->Play(0.7f);
  Photograph("weapons-reveal");
  driver->Tap("Canvas/WeaponReveal/Continue");
  driver->Play(0.3f);
  EXPECT_FALSE(IsShown("Canvas/WeaponReveal"));
}

TEST_F(WeaponScreen, EachPairShowsAPistolSideOnThroughoutItsTurn) {
  Data::MainData record = Holding(0);
  record.weapons = {{true, 0}, {true, 0}, {true, 0}, {true, 0}};
  LaunchHome(record);
  Open();
  const Vec3 sight = Driver::At("WeaponsViewCamera").Forward();
  // Gives 1 when the pistol points along the camera's line of sight, either way, and 0 when it is
  // seen side-on.
  const auto endOn = [&sight](const Object& pistol) { return std::abs(glm::dot(pistol.Forward(), sight)); };
  for (const int pair : {2, 3}) {
    Select(pair);
    const Object& left = ModelOf(pair).Child(0);
    const Object& right = ModelOf(pair).Child(1);
    float worst = 0;
    for (int frame = 0; frame < 10 * 60; ++frame) {  // a whole turn
      driver->Step();
      // Takes the better placed pistol of each frame and keeps the worst frame of the turn. Two
      // pistols at right angles are at worst both 45 degrees off, which gives 0.71 and passes; two
      // parallel ones would reach 1 together. The limit of 0.75 is the cosine of about 41 degrees.
      worst = std::max(worst, std::min(endOn(left), endOn(right)));
    }
    // Two pistols side by side would both point at the camera at once, and read as two boxes.
    EXPECT_LT(worst, 0.75f) << WeaponManager::instance->WeaponAt(pair).name << " ends on, within 41 degrees";
  }
}

// The figures shown are damage times fire rate: 450 times 2 is 900, and each upgrade adds 100
// damage, so 1.1K, 1.3K and 1.5K follow. The prices of 0, 100 and 1000 take the silver from 1110
// to 10.
TEST_F(WeaponScreen, UpgradesRunFromFreeToMaxed) {
  LaunchHome(Holding(1110));
  Weapon& bow = WeaponManager::instance->weaponList->weapon[0];
  bow.firerate = 2, bow.damage = 450, bow.damagePerUpgrade = 100, bow.maxUpgrade = 3;
  bow.upgradeprice = {0, 100, 1000, 5};
  Record().tasks[10].isDone = false;
  Open();
  const struct {
    const char *price, *now, *next;
    float left;
  } levels[] = {
      {"FREE", "900", "1.1K", 1110},
      {"100<sprite=0>", "1.1K", "1.3K", 1010},
      {"1000<sprite=0>", "1.3K", "1.5K", 10},
  };
  for (const auto& [price, now, next, left] : levels) {
    EXPECT_EQ(Row(0).upgradePrice->text, price);
    EXPECT_EQ(Row(0).WeaponDamage->text, fmt::format("<size=100%>{}<size=50%>DPS", now));
    EXPECT_EQ(Row(0).NextWeaponDamage->text, fmt::format("<size=100%>{}<size=50%>DPS", next));
    Buy(0);
    EXPECT_EQ(Silver(), left);
  }
  // Asks for a fourth upgrade past the button. The 10 silver left would cover the last price of 5,
  // so only the maximum of 3 can be what refuses it.
  WeaponManager::instance->UnlockWeapon(0);
  EXPECT_EQ(Silver(), 10);
  EXPECT_EQ(Row(0).upgradePrice->text, "MAXED");
  EXPECT_EQ(UpgradeWeaponList::instance->weaponDamage->text, "<size=100%>1.5K<size=80%> DPS");
  EXPECT_EQ(WeaponManager::instance->damage, 750);
  // Three upgrades were bought, yet the task may be reported and logged only once.
  EXPECT_TRUE(Record().tasks[10].isDone);
  // Kept as they are: the log names the step 10 that it is, and the reports the twelfth of theirs.
  EXPECT_THAT(TakeEventNames(), Contains("Tutorial12_End").Times(1));
  EXPECT_THAT(journal.TakeLines(), Contains(testing::Field(&LogCatcher::Line::text, "Finish Task 10")).Times(1));
}

TEST_F(WeaponScreen, ShowsASavedArmouryAndTurnsItOnlyDuringTheVisit) {
  Data::MainData record = Holding(1e8f, 1e8f);
  record.weapons = {{true, 5}, {true, 5}, {true, 4}, {true, 2}, {true, 0}, {true, 3}};
  LaunchHome(record);
  UpgradeWeapon& area = Open();
  EXPECT_EQ(Row(1).upgradePrice->text, "Maxed");
  for (int id = 0; id < 6; ++id) {
    Select(id);
    Photograph(fmt::format("weapons-owned-{}", id));
    EXPECT_EQ(WeaponManager::instance->currentWeaponID, id);
  }

  area.Exit();
  // The loop above chose weapon 5 last, so its model is the one on show. It must stand perfectly
  // still once he has left, and turn on from the same angle when he returns, at 36 degrees a
  // second or one turn in ten seconds.
  const Quat stopped = ModelOf(5).Rotation();
  driver->Play(1);
  EXPECT_EQ(ModelOf(5).Rotation(), stopped);
  area.Trigger();
  driver->Play(1);
  EXPECT_NEAR(AngleBetween(stopped * kForward, ModelOf(5).Forward()), 36, 1);
}

class Exploration : public PanelTest {
 protected:
  // Wins the stages from 0 up to stagesWon - 1. The record is changed before the visit, since the
  // board is filled from it.
  ExploreBoard& Open(int attempts, int stagesWon) {
    LaunchHome();
    Activity().explore = attempts;
    for (int gate = 0; gate < stagesWon; ++gate) Data::RowOf(Record().gates, gate).isComplete = true;
    Visit(*Make("ExploreZone:").Get<ExploreZone>());
    return *Driver::At("Canvas/Explore").Get<ExploreBoard>();
  }
};

// With three stages won, slots 0 to 2 are open and slot 3 is locked, so pressing slot 3 costs
// nothing.
TEST_F(Exploration, AWonStageCostsOneAttemptHoweverOftenItIsTapped) {
  ExploreBoard& board = Open(2, 3);
  Photograph("explore");
  EXPECT_EQ(board.Currentattempts->text, "Today's attempts: 2/2");
  EXPECT_EQ(board.stageSlots[3]->condition->text, "clear " + board.exploreStages[3].name + " to unlock");
  board.stageSlots[3]->exploteButton->onClick.Emit();
  EXPECT_EQ(Activity().explore, 2);

  // Emitted directly, with no frame between them, as two quick taps would be. The first one
  // counts: one attempt is spent, and the gate stays 0 although slot 1 was pressed as well.
  board.stageSlots[0]->exploteButton->onClick.Emit();
  board.stageSlots[1]->exploteButton->onClick.Emit();
  EXPECT_EQ(Activity().explore, 1);
  EXPECT_EQ(CurrencyManager::instance->gate, 0);
  EXPECT_TRUE(StatManager::IsExploring());
}

TEST_F(Exploration, WithNoAttemptLeftItAsksForCrystal) {
  ExploreBoard& board = Open(0, 7);
  Photograph("explore-all-won");
  // One crystal short, so the price is red and paying must not start a run. The single crystal
  // added below makes the amount exact, and the wallet must then end at 0.
  CurrencyManager::SetCurrenciesValue(Tag::Crystal, board.requireCrystal - 1);
  driver->Tap(board.stageSlots[1]->exploteButton->Owner());
  Photograph("explore-too-dear");
  EXPECT_EQ(board.crystal->color, kRed);
  driver->Tap("Canvas/Explore//Pay");
  EXPECT_FALSE(StatManager::IsExploring());
  driver->Tap("Canvas/Explore/OutOfAttempts//Close");

  CurrencyManager::AddCurrency(Tag::Crystal, 1);
  driver->Tap(board.stageSlots[2]->exploteButton->Owner());
  EXPECT_EQ(board.crystal->color, kWhite);
  // The run goes to stage 2, the slot tapped last, and not to stage 1, whose offer was closed
  // unpaid.
  board.PaidExploring();
  EXPECT_EQ(CurrencyManager::GetCurrency(Tag::Crystal), 0);
  EXPECT_EQ(CurrencyManager::instance->gate, 2);
  EXPECT_TRUE(StatManager::IsExploring());
}

}  // namespace
