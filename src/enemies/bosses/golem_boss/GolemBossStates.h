#pragma once

#include "enemies/StatePattern.h"
#include "enemies/bosses/DangerMarker.h"

namespace combat {

class GolemBoss;
using GolemBossState = StateOf<GolemBoss>;

// Where a fist is coming down.
class GolemBoss_Indicator : public StrikeMarker {};

// Asleep.
class GolemBoss_Inactive : public GolemBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

// Waking.
class GolemBoss_Active : public GolemBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void TriggerEvent(std::string_view eventname) override;
};

// Resting between rounds.
class GolemBoss_Idle : public GolemBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void OnFrame() override;

 private:
  static constexpr float timeChangeToAttack = 3;  // seconds

  float currentTiming = 0;
};

// The fists take turns to hover over the player and come down.
class GolemBoss_Attack1 : public GolemBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Exit() override;
  void OnFrame() override;
  void TriggerEvent(std::string_view eventname) override;

 private:
  static constexpr int numberOfMaxAttack = 8;
  static constexpr float timeTracking = 1;  // seconds

  Object& ActiveHand() const;
  void TrackPlayer();
  void Slam();
  void Land();

  int numberOfAttack = 0;
  float currentTimeTracking = 0;
  bool isCharging = false;
  bool isUsingRightHand = true;
  Tween slam;
  Ref<StrikeMarker> currentIndicator;
};

// Salvos of three fire balls, swept from one side to the other and back.
class GolemBoss_Attack2 : public GolemBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void OnFrame() override;
  void TriggerEvent(std::string_view eventname) override;

 private:
  static constexpr float timeBetween2Fire = 0.4f;  // seconds
  static constexpr int attackCount = 20;           // salvos in a sweep
  static constexpr int attackTurn = 2;             // sweeps

  void FireSalvo();

  bool isCharging = false;
  bool firstHalf = true;
  int currentAttackTurn = 0;

  // These two go on from where the last round left them.
  float currentTimeBetween2Fire = 0;
  int currentAttackCount = 0;
};

class GolemBoss_Die : public GolemBossState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

}  // namespace combat
