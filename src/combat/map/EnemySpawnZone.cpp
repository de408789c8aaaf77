/*
 * Turns each group's settings into live enemies when the stage begins. Place loads the stats and
 * the template, copies the template Number times, lists the enemies with the stage manager and
 * lets Equip lay the group's bonuses over the stats. Special enemies and carriers of currency are
 * chosen separately, so one enemy can be both.
 */
#include "combat/map/EnemySpawnZone.h"

#include "combat/map/Map.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "core/pools/ResourcesManager.h"
#include "enemies/Enemy.h"

namespace combat {

namespace {

constexpr float kSpawnHeight = 3;
constexpr int kLargestGroup = 500;
constexpr float kLeastPercent = 10;
constexpr float kMostPercent = 1000;
constexpr std::size_t kMostBonuses = 4;

}  // namespace

void EnemySpawn::Describe(Schema<EnemySpawn>& schema) {
  FIELDS(schema, ID, Number, EnemyBonusRate, Bonus_HP, Bonus_Attack, BonusDropMaterial, PercentSize, PercentSpeed,
         PercentAnimation_Speed, CurrencyBonusRate, ListBonusCurrency);
}

void EnemySpawn::Finish(const Value& source) const {
  if (Number > kLargestGroup) source.Fail(fmt::format("a group has at most {} enemies", kLargestGroup));
  if (ListBonusCurrency.size() > kMostBonuses)
    source.Fail(fmt::format("an enemy carries at most {} bonuses", kMostBonuses));
  for (const float percent : {PercentSize, PercentSpeed, PercentAnimation_Speed}) {
    if (percent < kLeastPercent || percent > kMostPercent) {
      source.Fail(fmt::format("sizes and speeds are {} to {} percent", kLeastPercent, kMostPercent));
    }
  }
}

void EnemySpawn::Place(const std::function<Vec3()>& pickPlace) const {
  ResourcesManager& resources = *ResourcesManager::Instance;
  const auto stat = resources.Load<EnemyStat>(fmt::format("Prefabs/EnemiesStat/Enemy{}", ID));
  const auto kind = resources.Load<Template>(fmt::format("Prefabs/Enemies/Enemy{}", ID));
  // Checked before the first copy, so an unknown ID leaves no half-made group behind.
  if (!stat || !kind) return Log::Error("There is no enemy {}; its group is left out", ID);

  std::vector<Enemy*> group;
  for (int i = 0; i < Number; ++i) {
    // Always a new one: an idle enemy of the pool may only be out of sight, and a dead one is still listed.
    Object& object = kind->CopyAt(pickPlace());
    object.name = stat->Name + std::to_string(i);
    if (auto* enemy = object.Get<Enemy>()) {
      Stage().enemies.emplace_back(enemy);
      // The first ones made are the special ones; their places come from pickPlace, so the order
      // doesn't show.
      Equip(*enemy, *stat, /*special=*/i < ShareOf(EnemyBonusRate));
      group.push_back(enemy);
    }
  }

  // Without the shuffle the currency would go to the special enemies first, as they lead the list.
  Map::Shuffle(group);
  // The second test is needed for rates above 100 and for copies that have no Enemy.
  for (int i = 0; i < ShareOf(CurrencyBonusRate) && i < std::ssize(group); ++i) {
    group[i]->SetCurrencyBonusList(ListBonusCurrency);
  }
}

// Rounds down: 25 percent of 10 is 2.5 and gives 2, and 30 percent of 3 gives 0.
int EnemySpawn::ShareOf(float percent) const { return TruncateToInt(static_cast<double>(percent) * Number / 100); }

void EnemySpawn::Equip(Enemy& enemy, const EnemyStat& stat, bool special) const {
  // Must come first, as the attack and health bonuses below are added to what the enemy then has.
  enemy.TakeStats(stat);
  enemy.SetSpecial(special);
  // A drop of 3 with a bonus of 2 gives 5, or 10 from a special enemy.
  enemy.SetMaterialDrop(TruncateToInt((1.0 * stat.MaterialDrop + BonusDropMaterial) * (special ? 2 : 1)));
  enemy.SetAttack(enemy.attack + Bonus_Attack);
  enemy.SetMaxHp(enemy.GetMaxHp() + Bonus_HP);
  enemy.SetPercentSize(PercentSize / 100);
  enemy.SetPercentSpeed(PercentSpeed / 100);
  enemy.SetPercentAnimationSpeed(PercentAnimation_Speed / 100);
}

void EnemySpawnZone::Describe(Schema<EnemySpawnZone>& schema) {
  FIELDS(schema, Enemies);
  schema.Shorthand("Enemies");
}

void EnemySpawnZone::Init() {
  boxCollider = Owner().Get<BoxCollider>();
  const GroundBox area = GroundBox::Of(boxCollider, *this);
  // Place uses the function before it returns, so holding `area` by reference is enough. If the
  // box is missing, all bounds are 0 and the group gathers at the world's origin.
  for (const EnemySpawn& group : Enemies) group.Place([&area] { return area.RandomPoint(kSpawnHeight); });
}

}  // namespace combat
