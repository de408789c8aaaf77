/*
 * Raises a group of pooled minions at the boss's spawn points and later sends them away.
 * SummonEnemy loads one stat record and passes each spawn point, clamped to the arena, to Raise.
 * Raise lists the minion in minions_, and DismissMinions empties that list when the player's game
 * ends or the boss dies.
 */
#include "enemies/bosses/zombie_chieftain/ZombieChieftain.h"

#include "combat/map/BossZone.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "core/Observer.h"
#include "core/pools/ObjectPooling.h"
#include "core/pools/ResourcesManager.h"
#include "enemies/Enemy.h"

namespace combat {

namespace {

constexpr std::size_t kMinions = 5;
constexpr float kMinionHeight = 3;
constexpr float kMinionSize = 2;
constexpr float kMinionHealthFactor = 2;
constexpr float kMinionViewRange = 100;
constexpr float kWallClearance = 1.5f;
constexpr float kDismissSeconds = 0.5f;

// He may summon with his back to a wall, and a minion beyond it would never get in.
Vec3 PlaceInArena(const Vec3& anchor) {
  const BossZone& arena = Boss::Arena();
  // With arena.minX at -10, an anchor at x = -12 is moved to -8.5. The anchor's own height is
  // dropped.
  return {glm::clamp(anchor.x, arena.minX + kWallClearance, arena.maxX - kWallClearance), kMinionHeight,
          glm::clamp(anchor.z, arena.minZ + kWallClearance, arena.maxZ - kWallClearance)};
}

}  // namespace

void ZombieChieftain::Describe(Schema<ZombieChieftain>& schema) {
  FIELDS(schema, lstSpawn, attacktime);
  METHODS(schema, AttackStart, AttackChargingEnd, AttackEnd, Summon, EndSummon);
}

void ZombieChieftain::OnCreate() {
  MeleeBoss::OnCreate();
  ChangeState(idle_State);
}

void ZombieChieftain::OnFirstFrame() {
  MeleeBoss::OnFirstFrame();
  Observer::Instance->AddObserver(EventName::PlayerEndGame, this, &ZombieChieftain::DismissMinions);
}

void ZombieChieftain::SummonEnemy() {
  if (Stage().State == CombatSceneState::EndGame) return;
  const auto stat = ResourcesManager::Instance->Load<EnemyStat>("Prefabs/EnemiesStat/Enemy3");
  if (!stat) throw ContentError("the minions have no stat record");
  // The bounds-checked at() throws if lstSpawn holds fewer than five points.
  for (std::size_t k = 0; k < kMinions; ++k) Raise(PlaceInArena(lstSpawn.at(k)->Position()), *stat);
}

void ZombieChieftain::Raise(const Vec3& place, const EnemyStat& stat) {
  auto& minion = ObjectPooling::Take<Enemy>("Prefabs/Enemies/Enemy3");
  minion.Owner().SetPosition(place);
  minion.Init();
  minion.TakeStats(stat);
  minion.SetSpecial(false);
  minion.SetMaterialDrop(0);
  minion.SetSpeed(static_cast<float>(stat.MaxSpeed));
  minion.SetViewRange(kMinionViewRange);
  // A record with 50 Hp gives a minion of 100.
  minion.SetMaxHp(kMinionHealthFactor * static_cast<float>(stat.Hp));
  minion.SetPercentSize(kMinionSize);
  minion.SetPercentAnimationSpeed(1);
  minion.agent->agentType = agent->agentType;  // the arena is closed to ordinary agents
  minion.SetCanMove(true);
  // A minion that the pool hands out again may still be listed, and a second entry would dismiss
  // it twice.
  if (std::ranges::count(minions_, &minion, &Ref<Enemy>::Get) == 0) minions_.emplace_back(&minion);
}

void ZombieChieftain::DismissMinions() {
  // The exchange empties minions_ first, so a second call, such as a death after the game has
  // ended, finds nobody left to dismiss.
  for (const Ref<Enemy>& minion : std::exchange(minions_, {})) {
    minion->StandDown();
    // The callback holds its own reference, because the list is gone by the time the shrinking
    // ends.
    tween::Scale(this, minion->Owner(), 0, kDismissSeconds).Then([minion] { minion->Owner().SetActive(false); });
  }
}

}  // namespace combat
