#pragma once

#include "enemies/bosses/Boss.h"
#include "enemies/bosses/DangerMarker.h"

namespace combat {

// What the castle's vampire and the tutorial's have in common. Neither walks, fades or drops anything.
class VampireBase : public StateDrivenBoss {
 public:
  static void Describe(Schema<VampireBase>& schema);

  void Hit(float damage, bool crit) override;

  // Clip events.
  void Teleport() { currentState.TriggerEvent(State_EventName::Vampire_Teleport); }
  void TeleportEnd() { currentState.TriggerEvent(State_EventName::Vampire_Teleport_End); }
  void DeadEffect() override {}

  void WatchLivingPlayer();

  bool isProtected = false;  // immune to hits

 protected:
  void FightPlayer() override { currentState.TriggerEvent(State_EventName::Vampire_Action_Start); }
  void TakeStats(const EnemyStat& stat) override;
};

// Where he is about to appear.
class Vampire_Attack1_Indicator : public StrikeMarker {};

// Waits for the player, and from then on only chooses the next attack.
class VampireWait : public StateOf<VampireBase> {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void TriggerEvent(std::string_view eventname) override;

 protected:
  virtual void ChooseAttack() = 0;

 private:
  bool gameStart = false;
};

// He marks a spot and, at an event of the clip, appears on it, hurting the player if he is there.
class VampireStrike : public StateOf<VampireBase> {
 public:
  VampireStrike(VampireBase& boss, StatePattern& next) : StateOf(boss), next_(next) {}
  void Exit() override { PutAway(currentIndicator); }
  void TriggerEvent(std::string_view eventname) override;

 protected:
  void Begin(const Vec3& where, float markerScale = 1);
  virtual float Damage() const { return owner.attack; }

 private:
  void Appear();

  StatePattern& next_;
  Vec3 spot_{0};
  Ref<StrikeMarker> currentIndicator;
};

// A strike at the player, after watching him for a moment.
class VampireAimedStrike : public VampireStrike {
 public:
  using VampireStrike::VampireStrike;
  void Enter() override;
  void OnFrame() override;

 protected:
  virtual void Aim() = 0;

 private:
  static constexpr float timetargetAttack = 1;  // seconds

  float currentTimeTargetAttack = 0;
  bool attackDone = false;
};

}  // namespace combat
