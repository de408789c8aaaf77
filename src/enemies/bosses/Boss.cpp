/*
 * Runs the part of a fight that the bosses have in common. The first frame starts listening for
 * the player's entry into the arena, which leads to the subclass's FightPlayer, and loads the stat
 * record. Damage comes in through Hit, and the hit that kills closes the health bar, announces the
 * death and starts the death animation. DeadEffect, called from a clip, then dissolves the models
 * and drops the essences.
 */
#include "enemies/bosses/Boss.h"

#include "combat/map/Map.h"
#include "combat/pickups/Drops.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "core/Observer.h"
#include "core/pools/ResourcesManager.h"
#include "enemies/Dissolve.h"
#include "engine/physics/Body.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kMeshSearchRadius = 10;
constexpr float kFadeSeconds = 0.15f;
constexpr float kFallForce = 5;

// The middle itself counts as the upper half. Between 0 and 10, a now of 3 gives a point from 5 to
// 10, and a now of 5 gives one from 0 to 5.
float PointInOtherHalf(float now, float min, float max) {
  const float middle = (min + max) / 2;
  return now < middle ? Random::Range(middle, max) : Random::Range(min, middle);
}

}  // namespace

void Boss::Describe(Schema<Boss>& schema) {
  FIELDS(schema, idStat, damageTextPos, meshRenderer);
  METHODS(schema, DeadEffect);
}

void Boss::OnFirstFrame() {
  healthBar = Hud().healthBarBoss;
  Observer::Instance->AddObserver(EventName::PlayerGoIntoBossZone, this, &Boss::PlayerEnteredArena);
  const Asset<EnemyStat> stat = ResourcesManager::Instance->Load<EnemyStat>(StatPath());
  if (!stat) throw ContentError("there is no stat record " + StatPath());
  TakeStats(*stat);
}

void Boss::TakeStats(const EnemyStat& stat) {
  SetName(stat.Name);
  TakeCommonStats(stat);
}

void Boss::PlayerEnteredArena() {
  if (!isDead()) FightPlayer();
}

void Boss::Hit(float damage, bool crit) {
  if (Stage().State != CombatSceneState::BossFighting || isDead()) return;
  TakeDamage(damage, crit, damageTextPos->Position());
  // Later hits stop at the first check, so what follows runs once, on the killing hit.
  if (!isDead()) return;
  PlaySound(SoundTag::Sfx_BossDead);
  healthBar->Owner().SetActive(false);
  Observer::Instance->Notify(EventName::BossDie);
  // isDead() already holds here, so StateDrivenBoss::ChangeState would refuse the death state; its
  // AnimDie has to go to the state machine directly.
  AnimDie();
  agent->SetEnabled(false);
}

void Boss::DeadEffect() {
  for (const Ref<Model>& model : meshRenderer) Dissolve(this, *model, kDissolveSeconds);
  DropEssences();
}

void Boss::DissolveBodyAndDrop() {
  Dissolve(this, *meshRenderer.at(0), kDissolveSeconds);
  DropEssences();
}

void Boss::LetFall(Object& belonging) {
  belonging.SetParent(nullptr);
  belonging.Add<Body>().AddForce(-kUp * kFallForce);
}

void Boss::DropEssences() {
  kBossShower.Drop(CurrencyType::essences, materialDrop, damageTextPos->Position(), Position());
}

const BossZone& Boss::Arena() { return *Stage().currentMap->bossZone; }

void Boss::TurnTowardPlayer() { TurnToward(Owner(), Player::instance->Position(), kTurnRate); }

void Boss::HurtPlayer(float damage) const {
  if (!isDead()) Player::instance->Hit(damage);
}

void Boss::Animate(std::string_view state) { anim->CrossFade(state, kFadeSeconds); }

void Boss::LeaveCamera() { Stage().targetGroup->entries.at(CombatScene_GameManager::kBossCameraSlot).weight = 0; }

void Boss::MoveToRandomPosition() {
  const BossZone& arena = Arena();
  const Vec3 here = Position();
  agent->SetDestination(
      Vec3{PointInOtherHalf(here.x, arena.minX, arena.maxX), here.y, PointInOtherHalf(here.z, arena.minZ, arena.maxZ)});
}

void Boss::MoveToPosition(const Vec3& pos) {
  // With no mesh within the search radius nothing is ordered, and the agent keeps the destination
  // it had.
  if (const auto point = Navigation::Sample(pos, kMeshSearchRadius, agent->agentType)) agent->SetDestination(*point);
}

void StateDrivenBoss::Describe(Schema<StateDrivenBoss>& schema) {
  schema.Readout<&StateDrivenBoss::StateName>("currentState");
}

}  // namespace combat
