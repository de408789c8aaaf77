/*
 * Plays whole boss fights in a small stage written by the test and checks them frame by frame, at
 * 60 frames a second. Confront puts a bundle on disk, enters the stage, gives the hunter a huge
 * health and walks him into the arena, so calling it again begins the same fight afresh. Several
 * tests rely on that: a first fight finds the moment of a blow, and a second one kills the boss
 * shortly before it. EveryBoss runs its tests once for each row of kBosses, and the later tests
 * look at what is peculiar to one boss. Health lost, state names and logged events are the
 * evidence they share.
 */
#include <fstream>
#include <set>

#include "Dodger.h"
#include "combat/pickups/Currency.h"
#include "combat/shots/Bullet.h"
#include "core/Observer.h"
#include "core/pools/ObjectPooling.h"
#include "enemies/bosses/FallingArrow.h"
#include "enemies/bosses/bat_boss/BatBoss.h"
#include "enemies/bosses/golem_boss/GolemBossStates.h"
#include "enemies/bosses/king_slime/KingSlime.h"
#include "enemies/bosses/vampire/Vampire.h"
#include "enemies/bosses/zombie_chieftain/ZombieChieftain.h"
#include "enemies/bosses/zombie_king/ZombieKing.h"
#include "engine/net/Zip.h"
#include "engine/render/Marker.h"
#include "services/catalogue/AssetBundleLoading.h"
#include "support/StageTest.h"

namespace {

using testing::ElementsAre;

// Damage is read as a difference from this number. A float holds whole numbers exactly up to about
// 16.7 million, so even a loss of 1 point shows exactly.
constexpr float kPlentyOfHealth = 1e6f;
constexpr float kSlowestWalk = 5.5f;
// A fifth of a second: the dodging hunter keeps his last stick position for 12 frames before he
// looks again.
constexpr int kFramesToReact = 12;

// Names of states are the last words that ArenaTest::State returns, so a renamed state or clip
// must be renamed here too.
struct BossCase {
  int stage;
  std::string name;
  std::vector<std::string> states;  // of its cycle
  // A lower bound: being hurt in further states as well does not fail the test.
  std::set<std::string> hurtsIn;    // the states in which a player who stands still is hurt
  // Also the cap on log lines in one fight: 30 seconds are 1800 frames and fewer than 30 lines.
  float seconds;                    // for two cycles
  // The one state in which the boss may be beyond the walls. The hunter has no such exception.
  std::string stateOutsideArena = "";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BossCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const BossCase& boss, std::ostream* out) { *out << boss.name; }

const BossCase kBosses[] = {
    {1, "ArcherZombieBoss", {"ShortMove", "Attack1", "LongMove", "Attack2"}, {"Attack1", "Attack2"}, 30},
    {2, "KingSlime", {"Move", "Attack", "Jump"}, {"Attack"}, 30},
    {3, "ZombieChieftain", {"Move", "Attack", "MoveRandom", "Summon"}, {"Attack"}, 45},
    {4, "BatBoss", {"Moving", "Attack1", "Attack2"}, {"Attack1", "Attack2"}, 55, "Attack2"},
    {5, "GolemBoss", {"Attack1", "Attack2", "Idle"}, {"Attack1", "Attack2"}, 72},
    {6, "ZombieKing", {"MoveToPlayer", "Attack1", "Attack2"}, {"Attack1", "Attack2"}, 30},
    {7, "Vampire", {"Attack1", "Attack2", "Teleport", "Attack3"}, {"Attack1", "Attack2", "Attack3"}, 60},
};

// A format string: doubled braces come out single, and the lone pair takes the boss's name. The
// outline is a corridor 10 wide, from z = -7 to 12, that opens into a hall 22 wide, up to z = 35.
constexpr const char* kSmallStage = R"(
use: Prefabs/Stage/_Stage
with: {{outline: [[5, -7], [5, 12], [11, 12], [11, 35], [-11, 35], [-11, 12], [-5, 12], [-5, -7]]}}
Environment: Environments/Forest
Ground: {{colors: [grass], areas: [{{at: [0, 23.5], radius: 11, color: stone, surface: Paved}}]}}
children:
  Arena: {{use: Prefabs/Stage/Arena, position: [0, 0, 12]}}
  Boss: {{use: Prefabs/Bosses/{}, position: [0, 0, 26]}}
)";

class ArenaTest : public StageTest {
 protected:
  // Through the real loader, from a bundle that holds only a bare arena with that boss.
  void Confront(const std::string& name, int stage = 2) {
    LaunchHome(Veteran());
    // Waits for the loader to fall idle before the bundle is replaced. A failed ASSERT leaves this
    // helper but not the test that called it.
    ASSERT_TRUE(driver->PlayUntil([] { return !AssetBundleLoading::Instance->IsBusy(); }, 30));
    // The temporary stream closes at the end of this statement, so the file is complete before
    // EnterStage. Opening it truncates, so a second Confront replaces the bundle of the first.
    std::ofstream(folder.Path() / "bundles" / "map", std::ios::binary)
        << zip::Pack({{fmt::format("Stages/Map {}.yaml", stage), fmt::format(kSmallStage, name)}});
    EnterStage(stage);
    // Set after the stage is entered, on the hunter of this fight. DamageTaken is right only if he
    // starts from exactly this health.
    Hunter().maxHp = kPlentyOfHealth;
    Hunter().SetCurrentHP(kPlentyOfHealth);
    Hunter().speed = kSlowestWalk;
    EnterArena();
    WalkNorthUntil([] { return Hunter().Position().z > Boss::Arena().minZ + 6.5f; });
  }

  // Looked up on each call, so it follows the current stage. A reference kept from before another
  // Confront belongs to the earlier fight.
  static Boss& TheBoss() { return *Stage().currentMap->boss; }

  template <class T>
  static T& TheBossAs() {
    // A cast to a reference throws std::bad_cast if the boss is of another class, which ends the
    // test there instead of handing on a null.
    return dynamic_cast<T&>(TheBoss());
  }

  // The last word of its state's name. The king slime has only the states of his animation.
  static std::string State() {
    const auto* driven = dynamic_cast<const StateDrivenBoss*>(&TheBoss());
    const std::string name = driven ? driven->StateName() : TheBoss().anim->StateName();
    // Without an underscore rfind gives npos, and npos + 1 wraps round to 0, so the whole name is
    // kept: "Idle" stays "Idle", while "Bat_Moving" becomes "Moving".
    return name.substr(name.rfind('_') + 1);
  }

  // Gives up after 60 seconds of play. The failure is fatal to this helper alone, and the caller
  // runs on.
  void AwaitState(const std::string& state) {
    ASSERT_TRUE(driver->PlayUntil([&] { return State() == state; }, 60)) << state;
  }

  // A fresh list of raw pointers. A minion that has finished dying drops out of it, and the same
  // object can appear again once it is raised anew.
  static std::vector<Enemy*> Minions() { return World::Current().Root().GetAllBelow<Enemy>(); }

  // The bounds are exclusive, with one unit of slack on the south side: if minZ were 12, z = 11.5
  // would still be inside and z = 11 would not.
  static bool IsInArena(const Vec3& place) {
    const BossZone& arena = Boss::Arena();
    return place.x > arena.minX && place.x < arena.maxX && place.z > arena.minZ - 1 && place.z < arena.maxZ;
  }

  // Meaningless once the current health has been set to something else, as ExpectAWinAlone does.
  static float DamageTaken() { return kPlentyOfHealth - Hunter().currentHp; }

  // From the boss's death, with the hunter at 1 health, to the home world: the stage is won, and nothing else.
  void ExpectAWinAlone(int stage) {
    // With 1 health left, a blow that does any harm is a death, and so shows up as a defeat.
    Hunter().SetCurrentHP(1);
    bool defeated = false;
    // The result of the wait is not checked, since the expectations below judge the outcome.
    driver->PlayUntil(
        [&] {
          // Asked first, so that neither the hunter nor the popups are consulted after the stage's
          // scene has been left.
          if (Scenes::ActiveIndex() != 2) return true;
          // Remembers a defeat from any frame, even if the win popup appears later.
          defeated = defeated || Hunter().isDead || Screens().CS_PopupDeath->IsRunning();
          return Screens().CS_PopupWin->IsRunning();
        },
        6);
    EXPECT_FALSE(defeated);
    AwaitScene(1);
    // Taken once and kept, because taking the names also removes them and two checks need them.
    const std::vector<std::string> events = TakeEventNames();
    EXPECT_EQ(std::ranges::count(events, fmt::format("Win_{}", stage)), 1);
    EXPECT_TRUE(std::ranges::none_of(events, [](const std::string& name) { return name.starts_with("Failed"); }));
  }
};

class EveryBoss : public ArenaTest, public testing::WithParamInterface<BossCase> {
 protected:
  struct Outcome {
    float damage = 0;
    // Counts entries into a state, not frames spent in it. A state never entered reads as 0
    // through operator[], and the comparison then fails cleanly.
    std::map<std::string, int> visits;
    std::set<std::string> hurtIn;
    int loggedLines = 0;  // at the info level or above
  };

  // Stage 1 is not in the bundle, so the archer borrows another number.
  void Confront() { ArenaTest::Confront(GetParam().name, std::max(GetParam().stage, 2)); }

  // Plays one fight of fixed length and reports what happened. It returns a value, so it cannot
  // use ASSERT macros, which need a void function: trouble is recorded as a plain failure and the
  // loop is left.
  Outcome Fight(bool dodging) {
    Confront();
    // The boss must outlast the whole fight, or his cycle would be cut short.
    TheBoss().SetMaxHp(kPlentyOfHealth);
    // Throws away what was logged on the way in, so that the count covers the fight alone.
    journal.TakeLines();
    Outcome outcome;
    std::string state;
    for (int frame = 0; frame < static_cast<int>(GetParam().seconds * 60); ++frame) {
      if (dodging && frame % kFramesToReact == 0) driver->Stick(DodgingStick());
      // Twice a second: frame 90 gives the number 003. In the first picture the state is still
      // blank.
      if (dodging && frame % 30 == 0) Photograph(fmt::format("{}-{:03}-{}", GetParam().name, frame / 30, state));
      for (Enemy* minion : Minions()) minion->Die();  // only the boss's own blows count
      const float before = DamageTaken();
      driver->Step();
      // Here `state` is still the one from before the step, so a blow that coincides with a change
      // is put down to the state that was running.
      if (DamageTaken() > before) outcome.hurtIn.insert(state);
      // The exchange stores the new state and yields the old one, so a visit is counted on a
      // change. Moving, Moving, Attack1 counts one visit to each.
      if (std::exchange(state, State()) != State()) ++outcome.visits[state];
      // Checked after the step, with the new state. Either of the two out of bounds ends the
      // fight, unless the boss is in the state that excuses him.
      if (IsInArena(Hunter().Position()) && (IsInArena(TheBoss().Position()) || state == GetParam().stateOutsideArena))
        continue;
      ADD_FAILURE() << "someone left the arena during " << state;
      break;
    }
    outcome.damage = DamageTaken();
    for (const LogCatcher::Line& line : journal.TakeLines())
      outcome.loggedLines += line.level >= engine::LogLevel::Info;
    EXPECT_LT(TheBoss().currentHp, kPlentyOfHealth) << "the hunter never hit it";
    return outcome;
  }
};

// Two separate fights, one with the stick left alone and one with it steered by DodgingStick.
TEST_P(EveryBoss, CyclesAndHurtsOneWhoStandsFarMoreThanOneWhoDodges) {
  Outcome standing = Fight(/*dodging=*/false);
  Outcome dodging = Fight(/*dodging=*/true);
  for (const std::string& state : GetParam().states) {
    EXPECT_GE(standing.visits[state], 2) << state;
    EXPECT_GE(dodging.visits[state], 2) << state;
  }
  EXPECT_THAT(standing.hurtIn, testing::IsSupersetOf(GetParam().hurtsIn));
  // Strict, so it also fails when standing still costs nothing. With 900 lost by standing, the
  // dodger must lose less than 300.
  EXPECT_LT(dodging.damage, standing.damage / 3);
  // Fewer than one line a second on average; a message written on each frame would come to about
  // 60.
  EXPECT_LT(standing.loggedLines, GetParam().seconds) << "what is written every frame belongs to the debug level";
  RecordProperty("standing", static_cast<int>(standing.damage));
  RecordProperty("dodging", static_cast<int>(dodging.damage));
}

// Begins a new fight for each state, kills the boss in it and then looks for anything left behind:
// marks, minions, or a second win.
TEST_P(EveryBoss, DiesFromAnyStateAndWinsTheStageOnce) {
  std::vector<std::string> states = GetParam().states;
  if (GetParam().name == "GolemBoss") states.emplace_back("Active");  // it wakes only once
  for (const std::string& state : states) {
    SCOPED_TRACE(state);
    Confront();
    HoldFire();
    AwaitState(state);
    // Prefers the moment when a danger mark is showing, so that there is something to clear away.
    // It settles for the end of the state or 0.8 seconds, hence no check.
    driver->PlayUntil([&] { return State() != state || CountDangerMarks() > 0; }, 0.8f);
    Boss& boss = TheBoss();
    boss.Hit(boss.maxHp, false);
    // A blow on a boss who is already dead must not bring a second win, which the count of events
    // at the end would reveal.
    boss.Hit(boss.maxHp, false);
    // Announces the hunter's arrival once more, after the death. The dead boss must not take up
    // the fight again.
    Observer::Instance->Notify(EventName::PlayerGoIntoBossZone);
    driver->Play(1.9f);
    Photograph(fmt::format("{}-death-{}", GetParam().name, state));

    // The vampire leaves no essences and is more than 40 up in the end, while the others drop
    // essences and dissolve to an alpha of 1.
    const bool fliesOff = GetParam().name == "Vampire";
    EXPECT_EQ(CountActive<EssencesCurrency>() == 0, fliesOff);
    driver->Play(3);
    EXPECT_TRUE(fliesOff ? boss.Position().y > 40 : boss.meshRenderer[0]->_Alpha == 1);
    EXPECT_EQ(CountDangerMarks(), 0);
    EXPECT_THAT(Minions(), testing::IsEmpty());
    EXPECT_TRUE(Stage().GateRow()->isComplete);
    // Composed before the return home, while the stage that knows its number is still there.
    const std::string win = fmt::format("Win_{}", Stage().IdMap);
    AwaitScene(1);
    EXPECT_EQ(std::ranges::count(TakeEventNames(), win), 1);
  }
}

// A first fight finds, for each state in which he hurts, the first frame in which a hunter who stands still is hurt.
// The same fight again kills him a little before that frame, with the hunter at 1 health: what he had set on its way,
// a shot in flight, an arrow about to fall, a blow, must spare the hunter, and the stage is won and nothing else.
TEST_P(EveryBoss, WhatHeSetOnItsWayHurtsNobodyOnceHeIsDead) {
  Confront();
  HoldFire();
  std::map<std::string, int> firstHurt;
  // Entry k is his position after k steps, because it is noted before the step of frame k. The
  // second fight is compared with it.
  std::map<int, Vec3> bossPlaces;
  for (int frame = 0; frame < static_cast<int>(GetParam().seconds * 60); ++frame) {
    bossPlaces[frame] = TheBoss().Position();
    const std::string state = State();
    const float before = DamageTaken();
    driver->Step();
    // After the step here, and after the step in the second fight too. The order must agree, or
    // the two fights could drift apart.
    for (Enemy* minion : Minions()) minion->Die();  // only the boss's own blows count
    // try_emplace keeps the first frame and ignores later hurts in the same state.
    if (DamageTaken() > before && GetParam().hurtsIn.contains(state)) firstHurt.try_emplace(state, frame);
  }
  // If a state never hurt him, there would be no moment to test for it and the loop below would
  // pass it over in silence.
  ASSERT_EQ(firstHurt.size(), GetParam().hurtsIn.size());

  for (const auto& [state, hurtAt] : firstHurt) {
    // 3 frames are 0.05 seconds, with the blow about to land; 36 are 0.6 seconds, with it still
    // being prepared or on its way.
    for (const int framesBefore : {3, 36}) {
      SCOPED_TRACE(fmt::format("{} frames before a hurt in {}", framesBefore, state));
      Confront();
      HoldFire();
      TakeEventNames();
      // A first hurt in frame 100 gives a kill after 97 or 64 steps. One near the start is held at
      // 0.
      const int killAt = std::max(hurtAt - framesBefore, 0);
      for (int frame = 0; frame < killAt; ++frame) {
        driver->Step();
        for (Enemy* minion : Minions()) minion->Die();
      }
      // Exact equality on purpose: the frame found in the first fight means something here only if
      // both fights run identically.
      ASSERT_EQ(TheBoss().Position(), bossPlaces[killAt]) << "the second fight went another way";
      TheBoss().Hit(TheBoss().maxHp, false);
      if (!TheBoss().isDead()) continue;  // the vampire, while his rain falls
      ExpectAWinAlone(std::max(GetParam().stage, 2));
    }
  }
}

// Parameter names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryBoss, testing::ValuesIn(kBosses), [](const auto& info) { return info.param.name; });

TEST_F(ArenaTest, ACornerIsNoRefugeFromTheClubOrTheSword) {
  for (const auto& [name, lastOfCycle] : {std::pair("ZombieChieftain", "Summon"), {"ZombieKing", "Attack2"}}) {
    Confront(name);
    HoldFire();
    // Held for the whole wait, it presses him into the corner of greatest x and least z.
    driver->Stick({1, -1});
    // By the last state of the cycle the attacks before it have had their chance to reach him.
    AwaitState(lastOfCycle);
    EXPECT_GT(Hunter().Position().x, Boss::Arena().maxX - 1.5f);
    EXPECT_GE(DamageTaken(), 2 * TheBoss().attack) << name;
    // The prefix fits both bosses, "Move" or "MoveRandom" for one and "MoveToPlayer" for the
    // other, and shows that the cycle goes on.
    EXPECT_TRUE(driver->PlayUntil([] { return State().starts_with("Move"); }, 6)) << name;
  }
}

// As for his own blows: a first fight finds the first blow of a minion, and the same fight again kills the chieftain
// just before it.
TEST_F(ArenaTest, TheChieftainsMinionsStandDownAtHisDeath) {
  const auto confront = [this] {
    Confront("ZombieChieftain");
    HoldFire();
    TheBoss().SetAttack(0);  // only the minions' blows count
    TakeEventNames();
  };
  confront();
  std::vector<Vec3> bossPlaces;
  // One position is noted before each step, so the number of positions equals the number of steps
  // up to and including the first blow.
  while (DamageTaken() == 0) {
    ASSERT_LT(bossPlaces.size(), 60U * 60) << "no minion struck";
    bossPlaces.push_back(TheBoss().Position());
    driver->Step();
  }
  // With 500 positions the blow falls in step 500, and the kill comes after 497 steps.
  const std::size_t killAt = bossPlaces.size() - 3;
  confront();
  driver->Step(static_cast<int>(killAt));
  ASSERT_EQ(TheBoss().Position(), bossPlaces[killAt]) << "the second fight went another way";
  // Minions must be there at that moment, or their standing down would prove nothing.
  EXPECT_THAT(Minions(), testing::Not(testing::IsEmpty()));
  TheBoss().Hit(TheBoss().maxHp, false);
  ExpectAWinAlone(2);
}

TEST_F(ArenaTest, TheKingSlimeKeepsToOneSeriesAndGetsHisColliderBack) {
  Confront("KingSlime");
  HoldFire();
  const Collider& box = *TheBoss().Owner().Get<Collider>();
  // One round lasts about 6.5 seconds: the collider is off for 1.3 and on for 5.2. A second series
  // running alongside would upset these gaps.
  for (int round = 0; round < 8; ++round) {
    ASSERT_TRUE(driver->PlayUntil([&] { return !box.IsEnabled(); }, 8));
    EXPECT_NEAR(SecondsUntil([&] { return box.IsEnabled(); }), 1.3, 0.1);
    EXPECT_NEAR(SecondsUntil([&] { return !box.IsEnabled(); }), 5.2, 0.2);
  }
  // Taken before the death, so that the crown can still be followed afterwards. It has to end
  // between -0.5 and 1.5 in height.
  const Ref<Object> crown = TheBossAs<KingSlime>().Crown;
  TheBoss().Hit(kPlentyOfHealth, false);
  driver->Play(4);
  EXPECT_NEAR(crown->Position().y, 0.5, 1);
}

TEST_F(ArenaTest, TheGolemsFistLandsJustAsItsMarkIsFull) {
  Confront("GolemBoss");
  HoldFire();
  AwaitState("Attack1");
  for (int slam = 0; slam < 3; ++slam) {
    // Searches anew on each call, and gives null while no mark is shown.
    const auto mark = [] {
      const auto marks = World::Current().Root().GetAllBelow<GolemBoss_Indicator>();
      return marks.empty() ? nullptr : marks.front()->Owner().Get<engine::Marker>();
    };
    ASSERT_TRUE(driver->PlayUntil([&] { return mark() != nullptr; }, 5));
    float fill = 0;
    // The fill is read before each step, so what remains after the loop is the last value seen
    // before the mark went away.
    while (const engine::Marker* shown = mark()) {
      fill = shown->_FillAmount;
      driver->Step();
    }
    EXPECT_GT(fill, 0.95f) << "the fist came down when the mark had filled to " << fill;
  }
}

TEST_F(ArenaTest, MinionsAreWholeWhenRaisedAgainAndGoWhenTheStageIsLost) {
  Confront("ZombieChieftain");
  HoldFire();
  ASSERT_TRUE(driver->PlayUntil([] { return !Minions().empty(); }, 30));
  // These pointers are kept past the minions' deaths, to recognise the same objects when they are
  // raised again.
  const std::vector<Enemy*> first = Minions();
  ASSERT_EQ(first.size(), 5U);
  driver->Play(1);
  for (Enemy* minion : first) minion->Die();
  ASSERT_TRUE(driver->PlayUntil([] { return Minions().empty(); }, 5));
  // Minions leave no essences, or a long fight would be a way to gather them without end.
  EXPECT_EQ(CountActive<EssencesCurrency>(), 0U);

  ASSERT_TRUE(driver->PlayUntil([] { return !Minions().empty(); }, 30));
  // The second summons must bring back the same five objects, in any order, so whatever their
  // deaths changed has to be undone.
  EXPECT_THAT(Minions(), testing::UnorderedElementsAreArray(first));
  TheBoss().SetAttack(0);
  const float before = DamageTaken();
  driver->Play(5);
  Photograph("minions");
  EXPECT_GT(DamageTaken(), before);
  for (const Enemy* minion : first) {
    EXPECT_EQ(minion->currentHp, minion->maxHp);
    // An alpha of 0 is an undissolved body. The death had dissolved it, switched off what a living
    // minion needs, or both.
    EXPECT_EQ(minion->Owner().Get<Model>()->_Alpha, 0);
    EXPECT_TRUE(minion->Owner().Get<Collider>()->IsEnabled());
    EXPECT_FALSE(minion->healthBar->IsRunning());
    EXPECT_LT(glm::distance(minion->Position(), Hunter().Position()), 7);
  }

  Hunter().BackToHome();
  driver->Play(1);
  EXPECT_THAT(Minions(), testing::IsEmpty());
}

TEST_F(ArenaTest, TheBatShotDownAsItFliesOffFallsWhereItWasHit) {
  Confront("BatBoss");
  HoldFire();
  AwaitState("Attack2");
  const Vec3 perch = TheBoss().Position();
  // Waits until he is a full unit south of his perch, so that the hit catches him on the move.
  ASSERT_TRUE(driver->PlayUntil([&] { return TheBoss().Position().z < perch.z - 1; }, 3));
  const Vec3 hit = TheBoss().Position();
  TheBoss().Hit(kPlentyOfHealth, false);
  driver->Play(1.9f);
  EXPECT_LT(glm::distance(TheBoss().Position(), hit), 0.5f);
}

// Three ways of the bat that read like slips and are kept: "Bat boss moving" written in every frame of its roam, at the
// debug level; "Drawing indicator in 1s" written as a pass is drawn, though the pass follows half a second later; and
// each visit counted twice toward `numberOfAttack1`, once as it begins and once at its dive, so that the passes come
// after half as many visits.
TEST_F(ArenaTest, TheBatKeepsItsOldLinesAndCountsEachVisitTwice) {
  Confront("BatBoss");
  HoldFire();
  auto& bat = TheBossAs<BatBoss>();
  bat.SetMaxHp(kPlentyOfHealth);
  journal.TakeLines();
  int roamingFrames = 0;
  int roamingLines = 0;
  int visits = 0;
  std::optional<int> drawnAt;
  std::optional<int> passedAt;
  std::string state = State();
  for (int frame = 0; frame < 60 * 60 && !passedAt; ++frame) {
    const bool roaming = state == "Moving";
    driver->Step();
    for (const LogCatcher::Line& line : journal.TakeLines()) {
      // A line at the wrong level adds 1000 instead of 1, which throws the count far off the
      // number of frames.
      if (line.text == "Bat boss moving") roamingLines += line.level == engine::LogLevel::Debug ? 1 : 1000;
      // value_or keeps the first frame in which the line was seen, however often it comes again.
      if (line.text == "Drawing indicator in 1s" && line.level == engine::LogLevel::Info)
        drawnAt = drawnAt.value_or(frame);
      if (line.text == "BatBoss Attack 2" && drawnAt) passedAt = frame;
    }
    // Uses the state from before the step, the one whose update wrote that frame's line.
    roamingFrames += roaming;
    if (std::exchange(state, State()) != State() && State() == "Attack1") ++visits;
    if (State() == "Attack2" && !drawnAt) {
      // Counted twice and rounded up: a count of 6 gives 7 / 2 = 3 visits in whole numbers.
      ASSERT_EQ(visits, (bat.numberOfAttack1 + 1) / 2) << "visits before the passes";
    }
  }
  ASSERT_TRUE(drawnAt && passedAt);
  EXPECT_EQ(bat.numberOfAttack1, 6);
  EXPECT_GT(roamingFrames, 3 * 60) << "three roams of two seconds";
  EXPECT_EQ(roamingLines, roamingFrames) << "one line in each frame of the roam, at the debug level";
  EXPECT_NEAR((*passedAt - *drawnAt) / 60.0, 0.5, 2 / 60.0) << "the pass follows its line in half a second";
}

// The hunter stands and shoots, and the passes are aimed through him. The plunge is short, so a shot is sent at it.
TEST_F(ArenaTest, TheBatTakesShotsInItsPassesAndItsPlungeAndFliesOverTheHunter) {
  Confront("BatBoss");
  auto& bat = TheBossAs<BatBoss>();
  bat.SetMaxHp(kPlentyOfHealth);
  const Vec3 centre = Flat(Boss::Arena().centerPoint);
  for (int series = 0; series < 2; ++series) {
    SCOPED_TRACE(series);
    AwaitState("Attack2");
    float inPasses = 0;
    // The furthest he was moved in one frame. He stands still throughout, so any distance is a
    // push by the bat.
    float pushed = 0;
    while (State() == "Attack2") {
      const float health = bat.currentHp;
      const Vec3 standing = Hunter().Position();
      // Sampled before the step, to go with the health read before it.
      const bool passing = bat.lineIndicator->IsEnabled() && IsInArena(bat.Position());  // it waits outside
      driver->Step();
      if (passing) inPasses += health - bat.currentHp;
      pushed = std::max(pushed, glm::distance(Hunter().Position(), standing));
      if (bat.anim->StateName() == "Plunge" && glm::distance(bat.Position(), centre) < 6) break;  // clear of walls
    }
    const Vec3 box = bat.Owner().Get<BoxCollider>()->WorldCenter();
    // Starts the shot 1.6 from the centre of the box, on the hunter's side, and the next line aims
    // it back at that centre.
    const Vec3 from = box + Normalized(Flat(Hunter().Position() - box)) * 1.6f;  // just outside its box
    ObjectPooling::Take<Bullet>("Prefabs/Bullets/Player_Projectile_0").Init(from, box - from, 120, 1, false);
    const float beforeTheShot = bat.currentHp;
    driver->Step(3);
    EXPECT_EQ(bat.currentHp, beforeTheShot - 1) << "the plunge";
    EXPECT_GT(inPasses, 0);
    // Plays this series to its end. Otherwise the next AwaitState would be satisfied at once by
    // the same visit.
    while (State() == "Attack2") {
      const Vec3 standing = Hunter().Position();
      driver->Step();
      pushed = std::max(pushed, glm::distance(Hunter().Position(), standing));
    }
    EXPECT_LT(pushed, 0.01f);
    RecordProperty(fmt::format("passes{}", series), static_cast<int>(inPasses));
  }
  EXPECT_GT(DamageTaken(), 0) << "the passes went through him";
}

TEST_F(ArenaTest, TheZombieKingSlowsDownAfterHisChargeAndDropsHisBlade) {
  Confront("ZombieKing");
  auto& king = TheBossAs<ZombieKing>();
  // Read before his first charge, as the pace to which he must return.
  const float pace = king.agent->speed;
  AwaitState("Attack2");
  // Exact comparison, as the charge sets precisely twice the pace and the next attack restores it
  // without rounding.
  EXPECT_TRUE(driver->PlayUntil([&] { return king.agent->speed == 2 * pace; }, 2));
  AwaitState("Attack1");
  EXPECT_EQ(king.agent->speed, pace);
  EXPECT_EQ(king.agent->stoppingDistance, king.attackRange);
  king.Hit(king.maxHp, false);
  driver->Play(4);
  EXPECT_NEAR(king.Blade->Position().y, 0.3, 0.5);
}

TEST_F(ArenaTest, TheVampireRainsAfterThreeStrikesThenTwoAndCannotBeHurtMeanwhile) {
  Confront("Vampire");
  HoldFire();
  auto& vampire = TheBossAs<Vampire>();
  std::vector<int> strikes;
  for (int cycle = 0; cycle < 3; ++cycle) {
    // The reference stays good because the vector grows only at the start of the next cycle.
    int& count = strikes.emplace_back();
    // The count goes up each time Attack2 is left, and the loop ends when that leads to the
    // teleport instead of another strike.
    for (; State() != "Teleport"; ++count) {
      AwaitState("Attack2");
      ASSERT_TRUE(driver->PlayUntil([] { return State() != "Attack2"; }, 6));
    }
    ASSERT_TRUE(driver->PlayUntil([&] { return vampire.isProtected; }, 5));
    // Enough to kill him if it counted. The last check of the test shows that none of the three
    // did.
    vampire.Hit(vampire.maxHp, false);
    AwaitState("Attack1");
    EXPECT_FALSE(vampire.isProtected);
  }
  EXPECT_THAT(strikes, ElementsAre(3, 2, 2));
  EXPECT_FALSE(vampire.isDead());
}

// He dies just after a shot into the sky. A second after the shot its arrow still comes down, marked, on the spot where
// the hunter stands, and strikes him without harm: the fight is won.
TEST_F(ArenaTest, TheArchersLastSkyShotStillFallsAndHurtsNobody) {
  Confront("ArcherZombieBoss");
  HoldFire();
  const auto skyShots = [] {
    // A forward vector with y above 0.5 points more than 30 degrees upwards, which tells the sky
    // shots from the level ones.
    return std::ranges::count_if(World::Current().Root().GetAllBelow<Bullet_Enemy>(),
                                 [](const Bullet_Enemy* shot) { return shot->Owner().Forward().y > 0.5f; });
  };
  ASSERT_TRUE(driver->PlayUntil([&] { return skyShots() > 0; }, 30));
  TheBoss().Hit(TheBoss().maxHp, false);
  ASSERT_TRUE(TheBoss().isDead());
  const float health = Hunter().currentHp;
  const Vec3 stand = Hunter().Position();

  int frames = 0;
  // The comma operator counts the checks of the condition, roughly one a frame, to time the mark
  // against the shot.
  ASSERT_TRUE(driver->PlayUntil([&] { return ++frames, CountDangerMarks() > 0; }, 2));
  EXPECT_NEAR(frames / 60.0, 1, 2.5 / 60);
  const auto arrows = World::Current().Root().GetAllBelow<Bullet_Enemy_AarcherZombieBoss_Attack2>();
  ASSERT_EQ(arrows.size(), 1U);
  const Ref<Object> arrow = &arrows.front()->Owner();
  EXPECT_NEAR(arrow->Position().x, stand.x, 0.01);
  EXPECT_NEAR(arrow->Position().z, stand.z, 0.01);
  float lowest = arrow->Position().y;
  // The height is updated only while the arrow is active, so `lowest` keeps its last height in
  // flight. The wait ends when the arrow is gone or below the ground.
  ASSERT_TRUE(driver->PlayUntil([&] { return !arrow->IsActive() || (lowest = arrow->Position().y) < 0; }, 1));
  EXPECT_GT(lowest, stand.y) << "it fell past the hunter";
  EXPECT_EQ(CountDangerMarks(), 0);
  EXPECT_EQ(Hunter().currentHp, health);
  ExpectAWinAlone(2);
}

TEST_F(ArenaTest, TheTutorialVampireStrikesAgainAfterAMissAndThenRests) {
  Confront("Vampire_Tutorial");
  Hunter().Hit(0);  // the pause between hits must run out although the tutorial holds him still
  Activity().isFinishTutorialGamePlay = false;
  ASSERT_TRUE(driver->PlayUntil([] { return CountDangerMarks() == 1; }, 4));
  Photograph("tutorial-strike");
  // Takes him out from under the mark, so that the first strike has to miss.
  Hunter().Owner().SetPosition({9, 0, Boss::Arena().minZ + 1});
  ASSERT_TRUE(driver->PlayUntil([] { return CountDangerMarks() == 0; }, 2));
  EXPECT_EQ(DamageTaken(), 0);

  // The second strike is deadly at once, although he had lost nothing of his million health.
  EXPECT_TRUE(driver->PlayUntil([] { return Hunter().isDead; }, 3));
  EXPECT_NEAR(TheBoss().Position().z - Hunter().Position().z, 7, 0.1);
  driver->Play(3);
  EXPECT_EQ(TheBoss().anim->StateName(), "Idle");
}

}  // namespace
