#pragma once

#include "core/Prelude.h"
#include "enemies/StatePattern.h"
#include "enemies/bosses/TimedRoam.h"

namespace combat {

class ArcherZombieBoss;
using ArcherZombieState = StateOf<ArcherZombieBoss>;

class Archer_Zombie_Boss_Idle : public ArcherZombieState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

// Roams the arena for a while.
class ArcherZombieWalk : public ArcherZombieState {
 public:
  using StateOf::StateOf;
  void Enter() override;

 protected:
  TimedRoam roam;
};

class Archer_Zombie_Boss_ShortMove : public ArcherZombieWalk {
 public:
  using ArcherZombieWalk::ArcherZombieWalk;
  void OnFrame() override;
};

class Archer_Zombie_Boss_LongMove : public ArcherZombieWalk {
 public:
  using ArcherZombieWalk::ArcherZombieWalk;
  void OnFrame() override;
};

// Stands, draws the bow, and shoots a number of times. A clip event ends the draw, and another the state.
class ArcherZombieVolley : public ArcherZombieState {
 public:
  using StateOf::StateOf;

  void EndChargingAttack() { isEndChargingAttack = true; }

 protected:
  void Draw(std::string_view drawState, float shots);

  // Returns whether a shot was triggered in this frame.
  bool Shoot(float secondsApart, std::string_view trigger, std::string_view closingState);

 private:
  float numberFire = 0;  // shots left
  float time = 0;        // since the last shot, which may have been in the volley before
  bool isEndChargingAttack = false;
};

// Fans of arrows.
class Archer_Zombie_Boss_Attack1 : public ArcherZombieVolley {
 public:
  using ArcherZombieVolley::ArcherZombieVolley;
  void Enter() override;
  void OnFrame() override;
};

// Shots into the sky.
class Archer_Zombie_Boss_Attack2 : public ArcherZombieVolley {
 public:
  using ArcherZombieVolley::ArcherZombieVolley;
  void Enter() override;
  void OnFrame() override;
};

class Archer_Zombie_Boss_Death : public ArcherZombieState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

}  // namespace combat
