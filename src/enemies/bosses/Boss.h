#pragma once

#include "enemies/StatePattern.h"
#include "enemies/Target.h"
#include "enemies/bosses/State_EventName.h"
#include "engine/render/Model.h"

namespace combat {

class BossZone;

// What every boss shares. It waits in its arena, can be hurt only once the player is there, and wins him the stage
// when it dies.
class Boss : public Target {
 public:
  static constexpr float kTurnRate = 8;  // share of the way, a second

  static void Describe(Schema<Boss>& schema);
  void OnFirstFrame() override;

  void Hit(float damage, bool crit) override;
  virtual void AnimDie() {}
  virtual void DeadEffect();  // the death clip's event: it dissolves and drops its essences

  // Heads for a point in the quarter of the arena that is diagonally away from it.
  void MoveToRandomPosition();
  void MoveToPosition(const Vec3& pos);

  static const BossZone& Arena();

  void TurnTowardPlayer();
  // Once he is dead nothing of his hurts the player, whatever was on its way: his death has won the fight.
  void HurtPlayer(float damage) const;
  void HurtPlayer() const { HurtPlayer(attack); }
  void Animate(std::string_view state);  // fades into it, unless it is playing already
  void LeaveCamera();                    // from now on the camera follows the player alone

  void SetName(std::string name) { Owner().name = std::move(name); }

  int idStat = 0;
  Ref<Object> damageTextPos;
  std::vector<Ref<Model>> meshRenderer;

 protected:
  static constexpr float kDissolveSeconds = 3;
  static constexpr float kShowcaseHp = 2500;

  // On every entry of the player into the arena, while the boss lives.
  virtual void FightPlayer() = 0;

  virtual std::string StatPath() const { return fmt::format("Prefabs/BossStat/Boss{}", idStat); }

  // A boss that takes more from its record than all do, such as its attack range, adds to this.
  virtual void TakeStats(const EnemyStat& stat);

  // For a boss whose other models go their own way: only the first dissolves.
  void DissolveBodyAndDrop();

  // Something that it wore or held drops to the ground.
  static void LetFall(Object& belonging);

 private:
  void DropEssences();
  void PlayerEnteredArena();
};

// A boss that runs on states, whatever the stage's own state is.
class StateDrivenBoss : public Boss {
 public:
  static void Describe(Schema<StateDrivenBoss>& schema);
  void OnFrame() override { currentState.OnFrame(); }

  void AnimDie() override { currentState.ChangeState(DeathState()); }

  // Nothing leads out of death, not even a clip event that was on its way.
  void ChangeState(StatePattern& state) {
    if (!isDead()) currentState.ChangeState(state);
  }

  std::string StateName() const { return currentState.StateName(); }

 protected:
  virtual StatePattern& DeathState() = 0;

  StateMachine currentState;
};

}  // namespace combat
