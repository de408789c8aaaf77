/*
 * Declares the states that the boss holds as members and enters again and again. Since the objects
 * are reused, whatever one keeps between frames has to be set afresh in its Enter. A state that
 * stops the agent on entry lets it go again in its Exit.
 */
#pragma once

#include "core/Prelude.h"
#include "enemies/StatePattern.h"

namespace combat {

// The boss's header includes this one to hold the states by value, so the boss can only be
// declared ahead here.
class ZombieChieftain;
using ZombieChieftainState = StateOf<ZombieChieftain>;

class ZombieChieftain_Idle : public ZombieChieftainState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

// The chase.
class ZombieChieftain_Move : public ZombieChieftainState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void OnFrame() override;
};

// One swing, which follows the player until the clip says that it has begun.
class ZombieChieftain_Attack : public ZombieChieftainState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Exit() override;
  void OnFrame() override;
  void TriggerEvent(std::string_view eventname) override;

 private:
  bool isCharging = false;
};

// The retreat.
class ZombieChieftain_MoveRandom : public ZombieChieftainState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void OnFrame() override;

 private:
  static constexpr float maxTime = 2;  // seconds

  // Summed from frame deltas; the retreat ends on the first frame that takes it past maxTime.
  float currentTime = 0;
};

class ZombieChieftain_Summon : public ZombieChieftainState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Exit() override;
  void TriggerEvent(std::string_view eventname) override;
};

class ZombieChieftain_Die : public ZombieChieftainState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

}  // namespace combat
