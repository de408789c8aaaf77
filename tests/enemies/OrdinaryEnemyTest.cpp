/*
 * Sets ordinary enemies against a hunter in an open field and checks how they notice, attack, drop
 * and die. EveryKindTest puts each kind through one common life, while the later tests pick a kind
 * by its class through KindOf and try what is special to it. Spawn, Await and the counters of
 * shots, kills and essences are shared by them all. Two checks look beyond single fights: that
 * each kind appears in a stage and in the guide, and that a spawn group's bonuses arrive.
 */
#include "combat/map/EnemySpawnZone.h"
#include "combat/pickups/Currency.h"
#include "combat/shots/Bullet_Enemy.h"
#include "core/pools/ResourcesManager.h"
#include "enemies/ordinary/BombGolem.h"
#include "enemies/ordinary/FireSlime.h"
#include "enemies/ordinary/Golem.h"
#include "enemies/ordinary/LasserZombie.h"
#include "enemies/ordinary/LivingArmor.h"
#include "enemies/ordinary/Skeleton.h"
#include "enemies/ordinary/SoldierGoblin.h"
#include "enemies/ordinary/Zombie.h"
#include "enemies/ordinary/bat/Bat.h"
#include "engine/render/Marker.h"
#include "home/wallet/CurrencyManager.h"
#include "playtest/Campaigns.h"
#include "support/EnemyKinds.h"
#include "support/FieldTest.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

// The kinds whose template carries that class, from the lowest number: found there, as a new kind would be.
template <class T>
std::vector<int> KindsOf() {
  std::vector<int> kinds;
  for (const int kind : EnemyKinds()) {
    // Builds the template and asks the result for the class, which yields null for a kind that
    // lacks it.
    if (LoadAsset<Template>(fmt::format("Prefabs/Enemies/Enemy{}", kind))->Build()->Get<T>()) kinds.push_back(kind);
  }
  return kinds;
}

// The first of them, for a test of what that class does.
template <class T>
int KindOf() {
  const std::vector<int> kinds = KindsOf<T>();
  // Names the class in the failure, instead of reading the front of an empty list.
  if (kinds.empty()) throw std::logic_error("no kind is a " + ClassName(typeid(T)));
  return kinds.front();
}

class OrdinaryEnemyTest : public FieldTest {
 protected:
  template <class T = Enemy>
  T& Spawn(int kind, const Vec3& offset = {0, 0, 6}) {
    Driver::Spawn(1, fmt::format("Prefabs/Enemies/Enemy{}", kind));
    // The newest enemy is the last in the stage's list, so it must be fetched before another is
    // spawned.
    Enemy& enemy = *Stage().enemies.back();
    enemy.Owner().SetPosition(field + offset);
    driver->Step();
    // Throws std::bad_cast if the kind is not the class that the test asked for.
    return dynamic_cast<T&>(enemy);
  }

  bool Await(const std::function<bool()>& condition) { return driver->PlayUntil(condition, 12); }
  static std::vector<Shot*> Shots() { return Running<Shot>("Bullet_Enemy"); }
  static int Kills() { return CurrencyManager::instance->defeated; }

  // Adds up what the pickups are worth, not how many lie there, so that it can be compared with
  // materialDrop.
  static int EssencesLying() {
    int sum = 0;
    for (const Currency* pickup : Running<Currency>("EssencesCurrency")) sum += pickup->number;
    return sum;
  }
};

class EveryKindTest : public OrdinaryEnemyTest, public testing::WithParamInterface<int> {};

TEST_P(EveryKindTest, NoticesAttacksHurtsDiesAndDrops) {
  Enemy& enemy = Spawn(GetParam());
  // A kind of this type may leave a hunter at this distance alone until it is hit.
  if (enemy.enemyType == EnemyType::Responsive) enemy.Hit(1, /*crit=*/false);
  ASSERT_TRUE(Await([&] { return enemy.player != nullptr; }));
  EXPECT_EQ(HealthLost(), 0) << "every attack has a wind-up";
  ASSERT_TRUE(Await([] { return HealthLost() > 0; }));
  // Exactly one blow, neither doubled nor changed on the way.
  EXPECT_EQ(HealthLost(), enemy.attack);

  const bool diedInItsAttack = enemy.isDead();  // as a kind that blows itself up does
  if (!diedInItsAttack) {
    enemy.Hit(1, /*crit=*/false);
    // More than one attack's worth, so a second blow must have landed after the flinch.
    ASSERT_TRUE(Await([&] { return HealthLost() > enemy.attack; })) << "it fights on after a flinch";
    // Leaves the kill to the hunter's own fire, which also proves that he can target this kind.
    enemy.currentHp = 1;
    Hunter().SetRange(10);
  }
  ASSERT_TRUE(Await([&] { return enemy.isDead(); })) << "the hunter can aim at it and hit it";
  EXPECT_GT(enemy.materialDrop, 0);
  EXPECT_EQ(EssencesLying(), enemy.materialDrop);
  EXPECT_EQ(Kills(), dynamic_cast<Bat*>(&enemy) ? 0 : 1) << "only the bat's death counts as no kill";

  ASSERT_TRUE(driver->PlayUntil([&] { return !enemy.Owner().IsActive(); }, 3));
  // Tinted kinds fade through _Alpha as they die; it must be nearly 1 before the body is put away.
  if (dynamic_cast<TintedEnemy*>(&enemy)) {
    EXPECT_GT(enemy.Owner().Get<Model>()->_Alpha, 0.9f)
        << "it has dissolved: its death clip calls Dead 0.9 s or more after DeadEffect";
  }
}

INSTANTIATE_TEST_SUITE_P(All, EveryKindTest, testing::ValuesIn(EnemyKinds()), testing::PrintToStringParamName());

// A kind that no stage brings is never met, nor photographed; one missing from the guide's table is hard to find.
TEST(EnemyKinds, EachComesIntoAStageAndIsInTheGuide) {
  const std::vector<int> kinds = EnemyKinds();
  // Guards against an empty list, with which the comparisons below could hold without testing
  // anything.
  ASSERT_THAT(kinds, testing::IsSupersetOf({1, 18})) << "the first, and one of two figures";
  std::set<int> brought;
  for (int stage = 1; stage <= playtest::CampaignStages(); ++stage) brought.merge(KindsOfStage(stage));
  EXPECT_THAT(brought, testing::ElementsAreArray(kinds));

  std::string table;  // the rows of the guide's table of kinds: "| forest | 1 zombie, 2 archer goblin |"
  // An unreadable guide counts as an empty one, and the last check then fails for lack of numbers.
  std::istringstream guide(ReadFile(WICKWARD_DOCS "/enemies.md").value_or(""));
  for (std::string line; std::getline(guide, line);) {
    if (line.starts_with("| ")) table += line + "\n";
  }
  // Takes a number that follows a cell border or a comma and stands before a word: the sample row
  // above gives 1 and 2.
  EXPECT_THAT(NumbersIn(table, std::regex(R"((?:\| |, )(\d+) [a-z])")), testing::ElementsAreArray(kinds));
}

// What a spawn group adds to its kind's record reaches every enemy that it places, and the blows that they strike.
TEST_F(OrdinaryEnemyTest, ASpawnGroupsBonusesReachEachOfItsEnemies) {
  const EnemySpawn group{.ID = KindOf<Zombie>(), .Number = 2, .Bonus_HP = 50, .Bonus_Attack = 7, .PercentSpeed = 200};
  float across = -1;
  // Starts at -1 and adds 2 before use, so the two enemies stand at x = 1 and x = 3.
  group.Place([&] { return field + Vec3(across += 2, 0, 6); });
  driver->Step();
  const EnemyStat& stat = *ResourcesManager::Instance->Load<EnemyStat>("Prefabs/EnemiesStat/Enemy1");
  ASSERT_EQ(Stage().enemies.size(), 2U);
  for (const Ref<Enemy>& enemy : Stage().enemies) {
    EXPECT_EQ(enemy->maxHp, stat.Hp + 50);
    EXPECT_EQ(enemy->currentHp, enemy->maxHp);
    EXPECT_EQ(enemy->attack, stat.AttackDamage + 7);
    // At 200 percent, a record of 2 to 3 allows from 4 up to, but not including, 6.
    EXPECT_GE(enemy->speed, 2 * stat.MinSpeed);
    EXPECT_LT(enemy->speed, 2 * stat.MaxSpeed);
  }
  ASSERT_TRUE(Await([] { return HealthLost() > 0; }));
  EXPECT_EQ(HealthLost(), stat.AttackDamage + 7);
}

// A shot hurts the hunter once and ends on him, rather than flying on through him to whatever stands behind.
TEST_F(OrdinaryEnemyTest, EnemyFireEndsOnTheHunter) {
  std::vector<std::string> shots;  // every template of a shot that flies straight, whoever fires it
  for (const auto& file : std::filesystem::directory_iterator(ProgramFolder() / "assets/Prefabs/Bullets")) {
    const std::string path = "Prefabs/Bullets/" + file.path().stem().string();
    // Templates whose names begin with an underscore are left out, as are shots without this
    // class.
    if (!file.path().stem().string().starts_with("_") && LoadAsset<Template>(path)->Build()->Get<Bullet_Enemy_Normal>())
      shots.push_back(path);
  }
  // Makes sure that the search found something, as an empty list would let the loop pass untested.
  ASSERT_THAT(shots, testing::Contains("Prefabs/Bullets/ArcherGoblin_Arrow"));
  for (const std::string& path : shots) {
    SCOPED_TRACE(path);
    const float before = HealthLost();
    const Object& fired = Volley{path, field + Vec3(0, 1, 4), -kForward, 10, 5}.Fire().Owner();
    ASSERT_TRUE(driver->PlayUntil([&] { return HealthLost() > before; }, 1));
    driver->Step();
    EXPECT_FALSE(fired.IsActive());
    EXPECT_EQ(HealthLost(), before + 5);
    driver->Play(1);  // for the hunter's safety after a hit to pass
  }
}

TEST_F(OrdinaryEnemyTest, FireSlimeSpitsAFanUnlessItsChargeIsCutShort) {
  auto& slime = Spawn<FireSlime>(KindOf<FireSlime>());
  ASSERT_TRUE(Await([&] { return slime.ChargingVFX->IsActive(); }));
  // A hit in the middle of the charge must put out its effect and cancel the shots.
  slime.Hit(1, /*crit=*/false);
  driver->Play(1);
  EXPECT_FALSE(slime.ChargingVFX->IsActive());
  EXPECT_THAT(Shots(), testing::IsEmpty());

  ASSERT_TRUE(Await([] { return !Shots().empty(); }));
  EXPECT_FALSE(slime.ChargingVFX->IsActive());
  std::vector<float> angles;
  for (const Shot* shot : Shots()) {
    // Seen from the slime, so that 0 degrees is straight ahead wherever it faces, and positive
    // angles lie on its +x side.
    const Vec3 way = glm::inverse(slime.Owner().Rotation()) * shot->Owner().Forward();
    angles.push_back(glm::degrees(std::atan2(way.x, way.z)));
  }
  EXPECT_THAT(angles, ElementsAre(FloatNear(0, 0.5f), FloatNear(30, 0.5f), FloatNear(-30, 0.5f)));
}

TEST_F(OrdinaryEnemyTest, BigGolemHurlsABigBoulderThatStillHits) {
  Spawn(KindOf<Golem>()).SetPercentSize(1.5f);
  ASSERT_TRUE(Await([] { return !Shots().empty(); }));
  EXPECT_EQ(Shots().front()->Owner().LocalScale(), Vec3(1.5f));
  EXPECT_TRUE(driver->PlayUntil([] { return HealthLost() > 0; }, 1));
}

// Its mark on the ground is as wide as the blast reaches, which is its attack range and the hunter's radius, whatever
// range a spawn group gives it: a step inside the mark is hurt and a step outside is not.
TEST_F(OrdinaryEnemyTest, BombGolemMarksWhereItsBlastReachesAndCanBeOutrun) {
  // The empty option leaves the golem the range of its own kind and shows as 0 in the trace.
  for (const std::optional<float> range : {std::optional<float>(), std::optional(4.0f)}) {
    for (const float step : {-0.1f, 0.1f}) {
      SCOPED_TRACE(fmt::format("range {}, {} from the edge", range.value_or(0), step));
      Enemy& golem = Spawn(KindOf<BombGolem>());
      if (range) golem.SetAttackRange(*range);
      ASSERT_TRUE(Await([&] { return golem.player != nullptr; }));
      driver->Step();
      // The agent moves at four fifths of the golem's speed once it has noticed him: 5 becomes 4.
      EXPECT_FLOAT_EQ(golem.agent->speed, 0.8f * golem.speed);

      const Marker& warning = *golem.Owner().Find("Warning")->Get<Marker>();
      ASSERT_TRUE(Await([&] { return warning.IsRunning(); }));
      const float before = HealthLost();
      // Half the mark's width is its radius. A mark 6 across puts him 2.9 from the golem, to be
      // hurt, or 3.1, to be spared.
      Hunter().Owner().SetPosition(golem.Position() - kForward * (warning.size.x / 2 + step));
      ASSERT_TRUE(Await([&] { return golem.isDead(); }));
      driver->Play(0.5f);
      EXPECT_EQ(HealthLost() > before, step < 0)
          << "hurt or not " << step << " from the edge of a mark " << warning.size.x
          << " across, for an attack range of " << golem.attackRange;
      EXPECT_FALSE(warning.IsRunning());
      driver->Play(2);
      EXPECT_THAT(Running<Component>("Bullet_Explode_Golem"), testing::IsEmpty()) << "the blast is back in the pool";
      // Back to the start, so that the next golem meets him at the same distance.
      PutHunter({0, 0, 0});
    }
  }
}

TEST_F(OrdinaryEnemyTest, BombGolemKilledDuringItsFuseDoesNotExplode) {
  Enemy& golem = Spawn(KindOf<BombGolem>());
  ASSERT_TRUE(Await([&] { return golem.isAttack; }));
  driver->Play(0.8f);
  golem.Die();
  // Long enough for a fuse still burning to go off and be noticed.
  driver->Play(2);
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(OrdinaryEnemyTest, ResponsiveSkeletonStillNoticesAnyoneClose) {
  Enemy& skeleton = Spawn(KindOf<Skeleton>(), {0, 0, 10.5f});
  // Without speed it cannot close the gap itself, so it is the hunter's step from 10.5 to 9.5 away
  // that decides.
  skeleton.SetSpeed(0);
  ASSERT_EQ(skeleton.enemyType, EnemyType::Responsive);
  driver->Play(0.5f);
  EXPECT_FALSE(skeleton.player);
  PutHunter({0, 0, 1});
  driver->Step(2);
  EXPECT_TRUE(skeleton.player);
}

TEST_F(OrdinaryEnemyTest, LivingArmorFollowsTheHunterThroughItsSwing) {
  Enemy& armor = Spawn(KindOf<LivingArmor>());
  ASSERT_TRUE(Await([&] { return armor.isAttack; }));
  driver->Play(0.55f);
  // Moves him to its +x side in mid-swing; two frames later it must already face that way.
  Hunter().Owner().SetPosition(armor.Position() + Vec3(2, 0, 0));
  driver->Step(2);
  EXPECT_NEAR(armor.Owner().Forward().x, 1, 0.01f);
}

TEST_F(OrdinaryEnemyTest, SoldierGoblinShowsOneWeapon) {
  std::vector<SoldierGoblinWeapon> weapons;
  for (const int kind : KindsOf<SoldierGoblin>()) {
    const auto& goblin = Spawn<SoldierGoblin>(kind);
    weapons.push_back(goblin.weapon);
    EXPECT_EQ(goblin.Owner().Find(".//Mace")->IsActive(), goblin.weapon == SoldierGoblinWeapon::Mace) << kind;
    EXPECT_EQ(goblin.Owner().Find(".//Axe")->IsActive(), goblin.weapon == SoldierGoblinWeapon::Axe) << kind;
  }
  // Across the kinds of this class each of the two weapons must occur exactly once.
  EXPECT_THAT(weapons, testing::UnorderedElementsAre(SoldierGoblinWeapon::Mace, SoldierGoblinWeapon::Axe));
}

TEST_F(OrdinaryEnemyTest, LasserZombieRaisedAgainIsWholeAndFights) {
  Enemy& zombie = Spawn(KindOf<LasserZombie>());
  zombie.Die();
  ASSERT_TRUE(Await([&] { return !zombie.Owner().IsActive(); }));
  zombie.SetMaxHp(10);
  // Raises the same object again, which has to clear the dissolve left by its death.
  zombie.Init();
  EXPECT_EQ(zombie.Owner().Get<Model>()->_Alpha, 0);
  EXPECT_TRUE(Await([] { return HealthLost() > 0; }));
  // Asked again after a fight, in case the old dissolve were still running.
  EXPECT_EQ(zombie.Owner().Get<Model>()->_Alpha, 0);
}

TEST_F(OrdinaryEnemyTest, BatHoversAndThenDashesToWhereTheHunterStood) {
  auto& bat = Spawn<Bat>(KindOf<Bat>());
  ASSERT_TRUE(Await([&] { return bat.anim->IsPlaying("Charge"); }));
  const Vec3 hover = bat.Position();
  driver->Play(1.9f);
  EXPECT_LT(glm::distance(bat.Position(), hover), 0.01f);

  ASSERT_TRUE(Await([&] { return bat.anim->IsPlaying("Attack"); }));
  // Steps aside once the dash has begun. The bat must still end near the old spot and miss him.
  PutHunter({3, 0, 0});
  ASSERT_TRUE(driver->PlayUntil([&] { return bat.StateName() == "Bat_Moving"; }, 1));
  EXPECT_LT(glm::distance(bat.Position(), field), 1.1f);
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(OrdinaryEnemyTest, BatFliesOnAfterAChargeThatEndsEarlyAndStopsWhenItDies) {
  auto& bat = Spawn<Bat>(KindOf<Bat>());
  ASSERT_TRUE(Await([&] { return bat.anim->IsPlaying("Charge"); }));
  // A destination where it already is ends the movement at once. The bat must go back to flying
  // and not hang there.
  bat.agent->SetDestination(bat.Position());
  const Vec3 hover = bat.Position();
  driver->Play(1);
  EXPECT_EQ(bat.StateName(), "Bat_Moving");
  EXPECT_GT(glm::distance(bat.Position(), hover), 0.5f);

  bat.Die();
  // Taken at the moment of death, to show that the flight does not carry the body any further.
  const Vec3 death = bat.Position();
  driver->Play(0.5f);
  EXPECT_LT(glm::distance(bat.Position(), death), 0.01f);
}

}  // namespace
