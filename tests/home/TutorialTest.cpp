#include "combat/player/PlayerCombat.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/stage/Followers.h"
#include "core/Observer.h"
#include "core/SceneIndex.h"
#include "engine/physics/Character.h"
#include "engine/render/Marker.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "home/PanelTest.h"
#include "home/player/PlayerSafeZone.h"
#include "home/portals/Gate.h"
#include "home/stats/StatManager.h"
#include "home/tutorial/PrologueChest.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/ui/UIManager.h"
#include "home/world/GameplayManager.h"
#include "playtest/RouteFinder.h"
#include "playtest/pilot/StagePilot.h"

using namespace playtest;

namespace {

using namespace TutorialStep;
using testing::ElementsAreArray;

// A newcomer who does whatever the screen points at, by stick and taps.
class TutorialTest : public PanelTest {
 protected:
  // The record of someone who has just come to that step.
  static Data::MainData At(int step, float silver = 24) {
    Data::MainData record = Holding(silver);
    for (int later = step; later <= kUpgradeWeapon; ++later) record.tasks[later].isDone = false;
    record.playerActivity.lastTask = step;
    record.playerActivity.finishPrologue = step > kLamp;
    record.playerActivity.finishTutorial = step > kSecondRun;
    return record;
  }

  static Object* Target() { return Tutorials::instance ? Tutorials::instance->Target().Get() : nullptr; }
  static PlayerSafeZone& Walker() { return GameplayManager::instance->Walker(); }

  // The name of what is pointed at, once something is.
  std::string Pointed() {
    driver->PlayUntil([] { return Target() != nullptr; }, 8);
    driver->Step();
    return Target() ? Target()->name : "nothing";
  }

  void FollowUntil(const std::function<bool()>& done, float mostSeconds = 240) {
    StagePilot pilot(*driver);
    for (const double end = Time::RealNow() + mostSeconds; !done();) {
      if (Time::RealNow() > end) throw std::runtime_error(fmt::format("stranded at step {}", Activity().lastTask));
      if (Scenes::ActiveIndex() == kCombatScene) {
        pilot.Act();
      } else {
        ActAtHome();
      }
    }
  }

  void FollowThrough(int step) {
    FollowUntil([step] { return IsDone(step); });
  }

  void ActAtHome() {
    driver->Stick(Tutorials::instance && Tutorials::instance->canHide ? Vec2(0, -1) : Vec2(0));
    driver->Play(0.4f);
    if (Scenes::ActiveIndex() != kHomeScene) return;
    const Button& claim = *UIManager::instance->ClaimBattleReward;
    const Ref<Object> target = claim.IsRunning() && claim.interactable ? &claim.Owner() : Target();
    if (!target || !(target->Get<Button>() ? bool(Use<Ui>().FindReach(*target)) : Walker().canMove)) return;
    driver->Play(0.7f);
    if (!target) return;
    Photograph(fmt::format("{}-{:02}-{}", album_, ++pictures_, target->name));
    target->Get<Button>() ? driver->Tap(*target) : driver->Walk(*target);
  }

  void ComeBackEmptyHanded() {
    driver->Walk("//Portal0");
    AwaitScene(kCombatScene);
    driver->Play(10);
    Observer::Instance->Notify(EventName::ReturnBase, true);
    AwaitScene(kHomeScene);
  }

  std::vector<std::string> TakeTutorialEvents() {
    std::vector<std::string> names = TakeEventNames();
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("Tutorial"); });
    return names;
  }

  static Data::MainData Stored() { return Data::MainData::FromJson(Data::MainData::LoadData()); }

  // Where the guide's ring is drawn, and how far out it reaches at the widest of its ripple.
  struct Ring {
    Vec3 center;
    float reach;
  };

  Ring Measure() {
    const Object& ripple = Driver::At("Tutorials/Ring/Ripple");
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame, driver->Step()) widest = std::max(widest, ripple.WorldScale().x);
    return {Flat(ripple.Position()), ripple.Get<Marker>()->size.x / 2 * widest};
  }

  // Until the guide has shown the way and the camera is back on the walker.
  void AwaitRing() {
    const auto presented = [] { return Tutorials::instance->guide->IsPresented() && Walker().canMove && Target(); };
    ASSERT_TRUE(driver->PlayUntil(presented, 10));
    driver->Step();
    ASSERT_TRUE(IsShown("Tutorials/Ring"));
  }

  // Whatever he is led to has done what it does: a stall, a square or a plot has acted, or the lamp or a portal has
  // taken hold of him.
  static bool HasActed(const Object& place) {
    const auto* area = place.Get<VisitZone>();
    return area ? area->showUI : !Walker().canMove;
  }

  // Steers straight at the point, and stops there or where something solid stops him.
  void WalkUpTo(const Vec3& point) {
    double progressAt = Time::Now();
    float nearest = std::numeric_limits<float>::max();
    while (Walker().canMove && Time::Now() - progressAt < 0.3) {
      const Vec3 ahead = point - Flat(Player::instance->Position());
      if (glm::length(ahead) < 0.06f) break;
      driver->Stick({ahead.x / glm::length(ahead), ahead.z / glm::length(ahead)});
      driver->Step();
      if (glm::length(ahead) < nearest - 0.02f)
        std::tie(nearest, progressAt) = std::pair{glm::length(ahead), Time::Now()};
    }
    driver->Stick(Vec2(0));
    driver->Play(0.4f);
  }

 private:
  std::string album_ = testing::UnitTest::GetInstance()->current_test_info()->name();
  int pictures_ = 0;
};

// Every place that the tutorial rings acts for a walker whose feet stand within the ring as it is drawn: he comes at
// it from every side and stops on its edge, or where something solid stops him inside it. Where it rings the ground
// beside a square that he has to step off before it opens its panel again, he is off the square there.
TEST_F(TutorialTest, EverySpotThatItsRingEnclosesActs) {
  Data::MainData toTheStall = At(kOpenStats, 0);  // to sell, since he cannot pay for light
  toTheStall.currencies.push_back({70});
  Data::MainData toTheForge = At(kUpgradeWeapon);
  toTheForge.bases.assign(1, {.isUnlock = true});
  toTheForge.basezone.assign(1, {.finish = true});
  struct Errand {
    const char* name;
    Data::MainData record;
    const char* stepOff = nullptr;  // the square whose panel he has closed
  };
  const Errand errands[] = {{"the lamp", At(kLamp)},
                            {"the portal", At(kFirstRun)},
                            {"the stall", toTheStall},
                            {"the square", At(kOpenStats, 500)},
                            {"beside the square", At(kOpenStats, 500), "Clearing/StatZone"},
                            {"the plot", At(kFirstPlot, 500)},
                            {"the forge", toTheForge},
                            {"beside the forge", toTheForge, "Clearing/Bases/Forge/Zones/WeaponZone"}};
  constexpr int kSpots = 8;
  for (const Errand& errand : errands) {
    const auto ready = [&] {
      LaunchHome(errand.record);
      if (errand.stepOff) {
        AwaitRing();
        driver->Walk(errand.stepOff);
        const VisitZone& square = *Driver::At(errand.stepOff).Get<VisitZone>();
        ASSERT_TRUE(driver->PlayUntil([&] { return square.showUI; }, 3));
        for (const Ref<Object>& element : UIManager::instance->uiElements) {
          if (element->name != "SettingBttn") element->SetActive(false);
        }
      }
      AwaitRing();
    };
    ready();
    const Ring ring = Measure();
    const std::string place = Target()->Path();
    const auto acted = [&] {
      if (Scenes::ActiveIndex() != kHomeScene) return true;
      if (errand.stepOff) return !Driver::At(errand.stepOff).Get<VisitZone>()->isPlayerInZone;
      return HasActed(Driver::At(place));
    };
    int stoodIn = 0;
    for (int spot = 0; spot < kSpots; ++spot) {
      const float angle = glm::two_pi<float>() * static_cast<float>(spot) / kSpots;
      const Vec3 out(std::sin(angle), 0, -std::cos(angle));
      if (spot > 0) ready();
      // From straight out, or else from the camera's side, wherever he can stand clear of it.
      const Vec3 spotAt = ring.center + out * (ring.reach - 0.15f);
      std::optional<Vec3> start;
      for (const Vec3& from : {ring.center + out * (ring.reach + 2), spotAt - kForward * 3.0f}) {
        if (!start && RouteFinder(nullptr).IsOpen(from)) start = from;
      }
      if (!start) continue;
      if (errand.stepOff) {
        WalkUpTo(spotAt);  // straight off the square
      } else {
        Player::instance->Owner().SetPosition(*start);
        driver->Play(0.2f);
        if (acted()) continue;  // on that side it acts from further out still
        WalkUpTo(spotAt);
      }
      if (Scenes::ActiveIndex() == kHomeScene && Walker().canMove &&
          glm::distance(Flat(Player::instance->Position()), ring.center) > ring.reach) {
        continue;  // stopped outside it
      }
      ++stoodIn;
      EXPECT_TRUE(acted()) << errand.name << ": standing in its ring at "
                           << testing::PrintToString(Player::instance->Position());
    }
    EXPECT_GE(stoodIn, kSpots / 2) << errand.name;
  }
}

// Wherever the flame's base stops him, from the south, the sides or between, the lamp is lit with room to spare: his
// feet stand a quarter of a unit within the ground that acts, so that it acts a quarter further out than his girth.
TEST_F(TutorialTest, TheLampIsLitWhereverTheFlamesBaseStopsHim) {
  for (const float degrees : {-90.0f, -45.0f, -135.0f, 0.0f, 180.0f}) {
    LaunchHome(At(kLamp));
    AwaitRing();
    const Vec3 flame = Flat(Driver::At("Clearing/EternalFlame").Position());
    driver->Step();
    Object& zone = Driver::At("Clearing/Prologue/LampZone");
    zone.SetActive(false);
    const Vec3 out(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees)));
    Player::instance->Owner().SetPosition(flame + out * 5.0f);
    WalkUpTo(flame);
    const Vec3 stopped = Flat(Player::instance->Position());
    ASSERT_LT(glm::distance(stopped, flame), 2.5f) << degrees << ": the base does not stop him";
    const float girth = Player::instance->Owner().Get<Character>()->WorldRadius();
    Player::instance->Owner().SetPosition(flame + out * 9.0f);  // the ground appears, and he steps there
    zone.SetActive(true);
    driver->Step();
    Player::instance->Owner().SetPosition(stopped + out * (girth + 0.25f));
    driver->Play(0.5f);
    EXPECT_FALSE(Walker().canMove) << "from " << degrees << " degrees";
  }
}

// Sent to the first portal, a player walks up to it until the tip of the arrow over its paving touches the hunter's
// hat, and stops there: there the portal takes him, from straight before it and from either side of its paving.
TEST_F(TutorialTest, TheFirstPortalTakesHimWhereTheArrowsTipTouchesHim) {
  for (const float aside : {-1.2f, 0.0f, 1.2f}) {
    LaunchHome(At(kFirstRun));
    AwaitRing();
    const Object& arrow = *Tutorials::instance->guide->arrow3d;
    ASSERT_TRUE(arrow.IsActive());
    Bounds drawn;
    for (const Model* model : arrow.GetAllBelow<Model>()) drawn.Include(model->WorldBounds());
    const Vec3 tip(drawn.Center().x, drawn.min.y, drawn.Center().z);
    Object& hunter = Player::instance->Owner();
    hunter.SetPosition(Vec3(tip.x + aside, 0, 8.5f));
    driver->Play(0.3f);
    const auto hat = [&] {
      Bounds figure;
      for (const Model* model : hunter.GetAllBelow<Model>()) figure.Include(model->WorldBounds());
      return Canvas::FromWorld(Vec3(hunter.Position().x, figure.max.y, hunter.Position().z)).y;
    };
    const bool touches = driver->PlayUntil(
        [&] {
          driver->Stick({0, 1});
          return hat() >= Canvas::FromWorld(tip).y;
        },
        3);
    driver->Stick({0, 0});
    ASSERT_TRUE(touches) << aside;
    EXPECT_TRUE(driver->PlayUntil([] { return !Walker().canMove; }, 1.5f))
        << aside << ": standing at " << testing::PrintToString(hunter.Position()) << " under the arrow's tip";
  }
}

// When the tutorial is over, from every place that it led him to, a player who walks straight toward the portal that
// he has to take next is led round whatever stands between, without stalling on it.
TEST_F(TutorialTest, FromEveryPlaceItLedHimToTheWayToThePortalIsPlain) {
  LaunchHome(Holding(0));
  const auto at = [](std::string_view path) { return Flat(Driver::At(path).Position()); };
  const Vec3 plot = at("Clearing/Plots/Plot0");
  Data::MainData record = Holding(0);
  record.basezone.assign(1, {.finish = true});
  record.bases.assign(1, {.isUnlock = true});
  LaunchHome(record);
  // Where the flame's base stops him, from the south, just off it, from either side and from between.
  const Vec3 flame = at("Clearing/EternalFlame");
  std::vector<std::pair<Vec3, std::string>> places = {
      {at("//Prologue/Start"), "where he woke"}, {at("//AxeChest"), "the axe's chest"},
      {at("//LampChest"), "the lamp's chest"},   {at("Clearing/SellEssences"), "the stall"},
      {at("Clearing/StatZone"), "the shrine"},   {at("Clearing/Bases/Forge/Zones/WeaponZone"), "the forge"},
      {plot, "where the first plot was"}};
  for (const float degrees : {-45.0f, -84.0f, -90.0f, -96.0f, -135.0f, 0.0f, 180.0f}) {
    const Vec3 out(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees)));
    places.emplace_back(flame + out * 1.9f, fmt::format("the flame, from {} degrees", degrees));
  }
  const Gate& portal = *Driver::At("Clearing/Portal0").Get<Gate>();
  const Region wayIn = portal.WayIn();
  const Vec3 goal(wayIn.Center().x, 0, wayIn.Center().y);
  for (const auto& [from, what] : places) {
    if (!Walker().canMove) LaunchHome(record);
    Player::instance->Owner().SetPosition(from);
    driver->Play(0.3f);
    for (const Ref<Object>& element : UIManager::instance->uiElements) {  // as after he has closed what it opened
      if (element->name != "SettingBttn") element->SetActive(false);
    }
    // Held back, he goes at less than two fifths of his pace; for a moment, as he turns past a corner, he may.
    double heldSince = Time::Now();
    const double end = Time::Now() + 2 * glm::distance(from, goal) / Walker().speed + 1;
    std::optional<Vec3> heldAt;
    while (Walker().canMove && Time::Now() < end && !heldAt) {
      const Vec3 was = Flat(Player::instance->Position());
      const Vec3 ahead = Normalized(goal - was);
      driver->Stick({ahead.x, ahead.z});
      driver->Step();
      const float pace = glm::distance(Flat(Player::instance->Position()), was) / static_cast<float>(Time::Delta());
      if (pace > Walker().speed * 0.4f) heldSince = Time::Now();
      if (Time::Now() - heldSince > 0.4) heldAt = was;
    }
    driver->Stick(Vec2(0));
    EXPECT_FALSE(Walker().canMove && heldAt)
        << "from " << what << ", he is held back at " << testing::PrintToString(*heldAt);
    EXPECT_FALSE(Walker().canMove) << "from " << what << ", he has not reached it";
  }
}

TEST_F(TutorialTest, ANewPlayerIsLedFromAnEmptyFolderToHisFirstWeaponUpgrade) {
  Launch();
  FollowUntil([] { return Scenes::ActiveIndex() == kHomeScene; }, 60);
  for (int step = kMove; step <= kUpgradeWeapon; ++step) {
    SCOPED_TRACE(step);
    FollowThrough(step);
    const Data::MainData stored = Stored();
    const int reached = step == kOpenStats ? kBuyLight : step;
    for (int each = kMove; each <= kUpgradeWeapon; ++each) EXPECT_EQ(stored.tasks.at(each).isDone, each <= reached);
    EXPECT_EQ(stored.playerActivity.lastTask, std::min(reached + 1, kUpgradeWeapon));
    EXPECT_EQ(stored.playerActivity.finishPrologue, step >= kLamp);
    EXPECT_EQ(stored.playerActivity.finishTutorial, step >= kSecondRun);
  }
  EXPECT_EQ(Pointed(), "nothing");

  // The last step starts again at each homecoming, and the forge may take more than one. The names are kept as the
  // reports know them: the first step starts twice, in the stage and at home, and two ends have a blank after
  // "Tutorial".
  std::vector<std::string> events = TakeTutorialEvents();
  const auto restarts = [](const auto& a, const auto& b) { return a == b && a == "Tutorial12_Start"; };
  events.erase(std::unique(events.begin(), events.end(), restarts), events.end());
  EXPECT_THAT(
      events,
      ElementsAreArray({"Tutorial_Step1_Start", "Tutorial_Step1_End",   "Tutorial_Step1_Start", "Tutorial _Step1_End",
                        "Tutorial_Step2_Start", "Tutorial _Step2_End",  "Tutorial_Step3_Start", "Tutorial_Step3_End",
                        "Tutorial_Step4_Start", "Tutorial_Step4_End",   "Tutorial_Step5_Start", "Tutorial_Step5_End",
                        "Tutorial_Step6_Start", "Tutorial_Step6_End",   "Tutorial_Step7_Start", "Tutorial_Step7_End",
                        "Tutorial_Step8_Start", "Tutorial_Step9_Start", "Tutorial_Step8_End",   "Tutorial_Step10_Start",
                        "Tutorial_Step9_End",   "Tutorial_Step10_End",  "Tutorial11_Start",     "Tutorial11_End",
                        "Tutorial12_Start",     "Tutorial12_End"}));
}

TEST_F(TutorialTest, TheScriptGoesOnWhereverHeQuits) {
  const auto fallen = [] { return Scenes::ActiveIndex() == kCombatScene && Hunter().isDead; };
  Launch();
  FollowUntil(fallen);
  Launch();
  AwaitScene(kCombatScene);  // quitting in the death scene plays the stage again
  FollowUntil([] { return Activity().isFinishTutorialGamePlay; });

  for (int step = kMove; step <= kUpgradeWeapon; ++step) {
    SCOPED_TRACE(step);
    if (step == kBuyLight) continue;  // it has ended with the one before
    Launch();
    AwaitScene(kHomeScene);
    driver->Play(1.4f);  // most steps have the camera away by now
    if (step == kChests) FollowUntil([] { return IsShown("Lessons/Earned"); });
    if (step == kOpenStats) FollowUntil([] { return IsShown("Canvas/Upgrade"); });
    Launch();
    AwaitScene(kHomeScene);
    EXPECT_EQ(Activity().lastTask, step);
    FollowThrough(step);
  }
}

TEST_F(TutorialTest, TheFirstStepEndsWhenItsHintHasFadedAway) {
  LaunchHome(At(kMove));
  ASSERT_TRUE(driver->PlayUntil([] { return Tutorials::instance->canHide; }, 3));
  EXPECT_TRUE(IsShown("Hints/DragToMove/Stick"));
  driver->Stick({0, -1});
  driver->Step();
  Photograph("move-hint-and-stick");
  EXPECT_TRUE(IsShown("Canvas/Joystick/Ring"));
  EXPECT_FALSE(IsShown("Hints/DragToMove/Stick")) << "one stick at a time";
  driver->Stick({0, 0});
  EXPECT_FALSE(Tutorials::instance->canHide);
  driver->Step();
  EXPECT_FALSE(IsShown("Canvas/Joystick/Ring") || IsShown("Hints/DragToMove/Stick")) << "he knows it now";

  driver->Play(2.9f);  // two seconds of walking, then a fade of one
  EXPECT_FALSE(IsDone(kMove));
  EXPECT_TRUE(IsShown("Hints/DragToMove") && IsShown("Hints/Prompt"));
  driver->Play(0.2f);
  EXPECT_TRUE(IsDone(kMove));
  EXPECT_FALSE(IsShown("Hints/DragToMove") || IsShown("Hints/Prompt"));
  EXPECT_EQ(Stored().playerActivity.lastTask, kChests);
}

TEST_F(TutorialTest, TheVampireStrikesHimDownInViewWithoutAWallet) {
  Launch();
  FollowUntil([] { return Scenes::ActiveIndex() == kCombatScene && Stage().isInBossZone; });
  for (int picture = 10; picture < 16; ++picture) {
    driver->Play(1);
    Photograph(fmt::format("strike-{}", picture));
  }
  EXPECT_FALSE(CurrencyManager::instance);
  EXPECT_TRUE(Hunter().isDead);
  for (const Object* dropped : {&Hunter().weaponRightHand->Owner(), &LightFollowPlayer::Instance->Owner()}) {
    EXPECT_THAT(dropped->Position().y, testing::AllOf(testing::Gt(-0.2f), testing::Lt(1))) << dropped->name;
    EXPECT_TRUE(IsInView(*dropped)) << dropped->name;
  }
}

TEST_F(TutorialTest, TheWalkerGetsHisThingsFromTheChestsEvenIfHeOpensBothAtOnce) {
  LaunchHome(At(kChests));
  const auto lamp = [] { return Tutorials::instance->carriedLamp->IsActive(); };
  EXPECT_FALSE(Walker().hasAxe || lamp() || IsShown("//Portal0") || IsShown("//SellEssences") || IsShown("//Plot1"));

  PrologueChest& first = *Driver::At("//AxeChest").Get<PrologueChest>();
  driver->Walk(first.Owner());
  driver->Walk("//Prologue/Start");
  EXPECT_THAT(first.progress, testing::AllOf(testing::Gt(0.3f), testing::Lt(1))) << "it keeps what it has";
  driver->Walk(first.Owner());
  driver->PlayUntil([&first] { return first.isComplete; }, 1);
  driver->Walk("//LampChest");
  driver->Play(4);
  for (int popup = 0; popup < 2; ++popup) {
    EXPECT_FALSE(IsDone(kChests));
    ASSERT_EQ(Pointed(), "Close");
    EXPECT_EQ(Tutorials::instance->targetprops, Tutorials::instance->prolougeProps[popup]);
    driver->Tap(*Target());
  }
  EXPECT_TRUE(Walker().hasAxe && lamp());
  EXPECT_FALSE(IsShown("Player/Light"));

  StatManager::instance->playerStat->stats[PlayerStat::kLight].baseStat =
      25;  // the lamp promises the first run's light
  // There before it is asked for, he is asked to step onto it.
  Walker().Owner().SetPosition(Tutorials::instance->lampZone->Position());
  ASSERT_TRUE(driver->PlayUntil([] { return Tutorials::instance->lampZone->IsActive() && Walker().canMove; }, 5));
  driver->Play(1);
  EXPECT_FALSE(IsShown("Lessons/Earned/LightTime")) << "the ground about the flame appeared under him";
  driver->Walk("//Prologue/Start");
  driver->Stick({0, 1});
  EXPECT_TRUE(driver->PlayUntil([] { return IsShown("Lessons/Earned/LightTime"); }, 6));
  driver->Stick({0, 0});
  driver->Play(2.5f);
  Photograph("lamp-lit");
  EXPECT_EQ(Tutorials::instance->lightTime_Text->text, "25s");
  EXPECT_FALSE(Walker().canMove);
  FollowThrough(kLamp);
  EXPECT_TRUE(IsShown("Player/Light"));
}

TEST_F(TutorialTest, TheEarnedAxeTurnsWithoutEverShowingItsEdge) {
  LaunchHome(At(kChests));
  driver->Walk("//AxeChest");
  ASSERT_TRUE(driver->PlayUntil([] { return Tutorials::instance->closeButton->IsActive(); }, 6));
  const Object& blade = Driver::At("PropsStand/Tilt/Axe/Pose/Model");
  const Vec3 sight = Driver::At("PropsCamera").Forward();
  float leastFacing = 1;
  for (int frame = 0; frame < 4 * 60; ++frame) {  // a whole turn
    driver->Step();
    leastFacing = std::min(leastFacing, std::abs(glm::dot(blade.Rotation() * kRight, sight)));  // the face's normal
  }
  EXPECT_GT(leastFacing, 0.6f) << "its face turns more than 53 degrees from the camera";
}

TEST_F(TutorialTest, ComingBackWithNothingLeadsToThePortalAgain) {
  LaunchHome(At(kFirstRun));
  ComeBackEmptyHanded();
  EXPECT_EQ(Activity().lastTask, kSale);
  EXPECT_EQ(Pointed(), "Pad");
  driver->Walk("//Plots/Plot3");
  driver->Play(1);
  Photograph("portal-out-of-view");
  EXPECT_TRUE(IsShown("Hints/EdgeMarker"));

  // Before the flame, the portal is in sight, and so is the whole arrow before it.
  driver->Walk(Make("position: [1, 0, -2]"));
  driver->Play(1);
  Photograph("portal-in-view");
  EXPECT_TRUE(IsInView(Driver::At("//Portal0")) && IsInView(*Tutorials::instance->guide->arrowTail));
  EXPECT_FALSE(IsShown("Hints/EdgeMarker"));
  FollowThrough(kSale);
}

TEST_F(TutorialTest, ClosingTheStatScreenOrSpendingHisSilverOnlyMakesTheWayLonger) {
  LaunchHome(At(kOpenStats, 30));
  const auto onStatScreen = [] { return IsShown("Canvas/Upgrade"); };
  FollowUntil(onStatScreen);
  driver->Play(0.6f);
  driver->Tap("Canvas/Upgrade/Window/Close");
  EXPECT_EQ(Pointed(), "BeforeStatZone");
  EXPECT_FALSE(IsShown("Lessons/Pointer"));

  FollowUntil(onStatScreen);
  driver->Play(0.6f);
  driver->Tap("Canvas/Upgrade//Health/Buy");
  EXPECT_EQ(Pointed(), "Close");
  FollowUntil([&] { return !onStatScreen(); });
  EXPECT_EQ(Pointed(), "Pad");
  FollowThrough(kBuyLight);
}

TEST_F(TutorialTest, APlotThatHeCannotPayLeadsToThePortalUntilTheForgeStands) {
  LaunchHome(At(kFirstPlot, 40));
  FollowThrough(kFirstPlot);
  EXPECT_EQ(Pointed(), "Pad");
  EXPECT_EQ(Silver(), 0);
  ComeBackEmptyHanded();
  EXPECT_EQ(Pointed(), "Pad") << "not the weapon zone, which is not there yet";
  FollowThrough(kUpgradeWeapon);

  driver->Tap("Canvas/UpgradeWeapons/Window/Close");
  driver->Tap("//TipsButton");
  driver->Play(0.6f);
  Photograph("tips");
  EXPECT_TRUE(IsShown("Lessons/Tips"));
}

}  // namespace
