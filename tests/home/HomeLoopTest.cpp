/*
 * Plays the game from start to end in one long test: a won stage, the sale of its haul, purchases,
 * building, exploring, travel and a restart. Each helper is one leg of the journey, and all of
 * them share the one running game and its record, so their order matters. The sale pays for what
 * is bought later, and the forge has to be built before the walker can go to the weapon area. Most
 * legs steer the walker or tap, wait for the game to respond, and then compare the wallet, record
 * or screen with what they expect.
 */
#include "combat/boosters/BoosterManager.h"
#include "combat/map/Map.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "home/PanelTest.h"
#include "home/player/PlayerSafeZone.h"
#include "home/plots/UnlockBase.h"
#include "home/stats/StatManager.h"
#include "home/weapons/WeaponManager.h"
#include "home/world/Obstacle.h"
#include "playtest/pilot/StagePilot.h"

using namespace playtest;

namespace {

constexpr int kHome = 1;
constexpr int kCombat = 2;
constexpr int kRevolver = 1;
constexpr double kLongestRunSeconds = 600;

// Once the game has started, nothing here touches it but the stick and taps.
class HomeLoop : public PanelTest {
 protected:
  // Hardy enough to win the first stage at once, and paid well enough to shop after one run. He has no money,
  // and of the stages he has won only the one that opens the second world.
  static Data::MainData Veteran() {
    Data::MainData record = Graduate();
    record.stats = {{.level = 200}, {}, {.level = 2000}, {.level = 1000}};
    Data::RowOf(record.gates, 4).isComplete = true;
    return record;
  }

  // Throws rather than asserts: a failed ASSERT would only return from the helper it stands in,
  // and the test would play on in a state it does not expect, while an exception ends the whole
  // test and names what was missing.
  void Await(const char* what, const std::function<bool()>& condition, float mostSeconds = 15) {
    if (!driver->PlayUntil(condition, mostSeconds)) throw std::runtime_error(fmt::format("never saw {}", what));
  }

  void AwaitFreeWalker() {
    Await("the walker free", [] { return Player::instance->canMove; });
  }

  // A loaded scene is not yet a playable one. The map pointer can still be null and the joystick
  // hidden, so both are awaited before anything steers.
  void AwaitStage() {
    AwaitScene(kCombat);
    Await("the stage begin", [] { return Stage().currentMap && Stage().joystickObject->IsActive(); });
    driver->Play(1);
  }

  void OpenPanelAt(std::string_view area) {
    driver->Walk(area);
    driver->Play(0.6f);
  }

  void WinTheFirstStage() {
    driver->Walk("//Portal0");
    AwaitStage();
    StagePilot pilot(*driver);
    // The limit is in real time, not the game's, so a pilot that gets nowhere is given up after
    // ten minutes. The wait for the home scene and the check of the record then decide whether the
    // run was a win.
    const double deadline = Time::RealNow() + kLongestRunSeconds;
    while (Stage().State != CombatSceneState::EndGame && Time::RealNow() < deadline) pilot.Act();
    // Lets go of whatever direction the pilot last held, so that it does not carry over into the
    // next scene.
    driver->Stick(Vec2(0));
    AwaitScene(kHome);
    ASSERT_TRUE(Record().gates.at(0).isComplete);
  }

  void Claim() {
    Await("the claim button", [] { return UIManager::instance->ClaimBattleReward->interactable; });
    Photograph("loop-report");
    driver->Tap("Canvas/BattleReport//Claim");
  }

  // The essences are in the wallet before the claim, and only the counter waits for it: it reads 0
  // first and the whole haul afterwards. As the veteran begins with no silver, the sale must leave
  // exactly haul times income; 40 essences at an income of 2 would make 80.
  void ClaimAndSellTheHaul() {
    const float haul = CurrencyManager::GetCurrency(Tag::Essences);
    ASSERT_GT(haul, 0);
    EXPECT_EQ(Counter(Tag::Essences), "0");
    Claim();
    EXPECT_EQ(Counter(Tag::Essences), FormatWhole(haul));

    driver->Walk("//SellEssences");
    Await("silver fly", [] { return UIManager::instance->SilverIcon.front()->IsActive(); });
    driver->Play(0.7f);
    Photograph("loop-sale");
    EXPECT_EQ(CurrencyManager::GetCurrency(Tag::Essences), 0);
    EXPECT_FLOAT_EQ(Silver(), haul * StatManager::instance->CurrentIncome);
  }

  void BuySpeed() {
    const float before = Player::instance->speed;
    OpenPanelAt("//StatZone");
    driver->Tap("Canvas/Upgrade//Speed/Buy");
    Photograph("loop-stats");
    driver->Tap("Canvas/Upgrade//Close");
    EXPECT_GT(Player::instance->speed, before);
  }

  void BuildTheForge() {
    // Worked out before the walk, because the plot takes its silver while he stands there. The
    // comparison allows a difference of 1.
    const float left = Silver() - static_cast<float>(Driver::At("//Plot0").Get<UnlockBase>()->require);
    EXPECT_FALSE(IsShown("//WeaponZone"));
    driver->Walk("//Plot0");
    Await(
        "the forge built", [] { return Record().bases.at(0).isUnlock; }, 60);
    AwaitFreeWalker();
    EXPECT_NEAR(Silver(), left, 1);
  }

  // The first purchase unlocks the revolver and brings up the reveal, which has to be dismissed
  // before the list can be used again. The second raises it one level. Choosing the crossbow and
  // then the revolver checks that a tap on an owned weapon's name equips it, and leaves the
  // revolver in hand for the stages to come.
  void ArmWithABetterRevolver() {
    OpenPanelAt("//WeaponZone");
    driver->Tap("Canvas/UpgradeWeapons//Revolver/Buy");
    driver->Play(1.1f);
    driver->Tap("Canvas/WeaponReveal/Continue");
    driver->Play(0.3f);
    driver->Tap("Canvas/UpgradeWeapons//Revolver/Buy");
    driver->Tap("Canvas/UpgradeWeapons//Crossbow/Name");
    EXPECT_EQ(Activity().currentWeapon, 0);
    driver->Tap("Canvas/UpgradeWeapons//Revolver/Name");
    Photograph("loop-weapons");
    driver->Tap("Canvas/UpgradeWeapons//Close");
  }

  // The gate opened is one above the number of the area: GateZone0 opens gate 1 and GateZone4
  // opens gate 5. The toast is read as soon as the record changes, before the three seconds are
  // played.
  void OpenPortalAt(std::string_view area, int gate) {
    driver->Walk(area);
    Await("the portal open", [gate] { return Record().gates.at(gate).isUnlock; });
    EXPECT_EQ(Toast(), "New Portal Unlocked");
    driver->Play(3);
  }

  // Call it only in a stage, once AwaitStage has returned. Both values are taken at level 1, since
  // BuySpeed buys one level and the revolver is upgraded once after its unlocking; another
  // purchase on the way would change what must be expected here.
  static void ExpectPurchasesInForce() {
    const BoosterManager& unboosted = *BoosterManager::Instance;
    EXPECT_EQ(unboosted.baseAttack, WeaponManager::instance->WeaponAt(kRevolver).DamageAt(1));
    EXPECT_EQ(unboosted.baseSpeed, StatManager::instance->playerStat->stats[PlayerStat::kSpeed].ValueAt(1));
  }

  void ExploreAndTurnBack() {
    const int attempts = Activity().explore;
    OpenPanelAt("//ExploreZone");
    driver->Tap("Canvas/Explore//Forest/Buy");
    AwaitStage();
    EXPECT_EQ(Activity().explore, attempts - 1);
    EXPECT_TRUE(StatManager::IsExploring());
    ExpectPurchasesInForce();

    driver->Stick({0, 1});
    Await("the stage's controls", [] { return IsShown("Canvas/Hud/Settings"); });
    driver->Stick(Vec2(0));
    driver->Play(1);
    driver->Tap("Canvas/Hud/Settings");
    driver->Play(1);
    driver->Tap("//ReturnBase");
    AwaitScene(kHome);
    driver->Play(1);
    EXPECT_FALSE(StatManager::IsExploring());
    if (IsShown("Canvas/BattleReport")) Claim();  // he may have shot something on the doorstep
  }

  void FellATree() {
    const Tree& tree = *Driver::At("Clearing/Trees/Tree").Get<Tree>();
    driver->Walk(tree.Owner());
    const Vec3 way = tree.Position() - Player::instance->Position();
    // The stick's two axes are the ground's x and z, so the offset to the tree serves as the
    // direction: a tree two units along x gives {2, 0}.
    driver->Stick({way.x, way.z});  // the walk ends beside it, facing anywhere
    driver->Play(0.3f);
    driver->Stick(Vec2(0));
    Await("the tree felled", [&tree] { return !tree.coll->IsEnabled(); });
  }

  void TravelToTheSecondWorld() {
    OpenPortalAt("//GateZone4", 5);
    OpenPanelAt("Clearing/Crossing//Travel");
    driver->Tap("//ToFrostreach");
    // Lets the tap take effect first. Without this step the wait could find the walker still free
    // from before the journey and end at once.
    driver->Step();
    AwaitFreeWalker();
    EXPECT_TRUE(IsShown("Frostreach") && !IsShown("Clearing"));
  }
};

TEST_F(HomeLoop, FromTheFirstPortalToTheSecondWorldAndAfterARestart) {
  LaunchHome(Veteran());
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  ASSERT_NO_FATAL_FAILURE(ClaimAndSellTheHaul());
  BuySpeed();
  BuildTheForge();
  ArmWithABetterRevolver();
  OpenPortalAt("//GateZone0", 1);
  EXPECT_TRUE(IsShown("//Portal1"));
  ExploreAndTurnBack();
  FellATree();
  TravelToTheSecondWorld();

  const float silver = Silver();
  // Starts again without handing over a record, so the silver, portals, buildings and current
  // world checked below must come from what the game itself saved.
  Launch();
  AwaitScene(kHome);
  AwaitFreeWalker();
  EXPECT_EQ(Silver(), silver);
  EXPECT_TRUE(IsShown("//Portal5"));
  OpenPanelAt("Frostreach/Crossing//Travel");
  driver->Tap("//ToClearing");
  driver->Step();
  AwaitFreeWalker();
  EXPECT_TRUE(IsShown("//WeaponZone") && IsShown("//Portal1"));
  driver->Walk("//Portal0");
  AwaitStage();
  ExpectPurchasesInForce();
}

}  // namespace
