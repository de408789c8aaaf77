#pragma once

#include <optional>

#include "core/Prelude.h"
#include "enemies/StatePattern.h"

namespace combat {

class ZombieKing;
using ZombieKingState = StateOf<ZombieKing>;

class ZombieKing_Idle : public ZombieKingState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

class ZombieKing_MoveToPlayer : public ZombieKingState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void OnFrame() override;
};

// One blow, which follows the player until the wind-up ends.
class ZombieKing_Attack1 : public ZombieKingState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Exit() override;
  void OnFrame() override;
  void TriggerEvent(std::string_view eventname) override;

 private:
  bool isCharging = false;
};

// The charge, at the spot where the player stood when the wind-up ended.
class ZombieKing_Attack2 : public ZombieKingState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Exit() override;
  void OnFrame() override;
  void TriggerEvent(std::string_view eventname) override;

 private:
  void Run();

  bool isCharging = false;  // winding up
  bool attacked = false;    // he has got there
  std::optional<Vec3> target;

  // As they were before.
  float baseSpeed = 0;
  float stoppingDistance = 0;
};

class ZombieKing_Death : public ZombieKingState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

}  // namespace combat
