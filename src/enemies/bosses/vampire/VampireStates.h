#pragma once

#include "enemies/bosses/vampire/VampireBase.h"

namespace combat {

class Vampire;
using VampireState = StateOf<Vampire>;

// Three strikes before the first rain, and two before each later one.
class Vampire_Idle : public VampireWait {
 public:
  explicit Vampire_Idle(Vampire& vampire);

 private:
  static constexpr int maxAttackTime = 3;

  void ChooseAttack() override;

  Vampire& boss;
  int attackTime = 0;
};

// The strike on the player's spot.
class Vampire_Attack1 : public VampireAimedStrike {
 public:
  using VampireAimedStrike::VampireAimedStrike;

 private:
  void Aim() override;
};

// Blades of blood, one a second.
class Vampire_Attack2 : public VampireState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void OnFrame() override;
  void TriggerEvent(std::string_view eventname) override;

 private:
  static constexpr float fireTime = 1;  // seconds
  static constexpr int timesAttack = 3;

  bool isPrepareDone = false;
  float currentTime = 0;  // since the last throw
  int currentTimesAttack = 0;
};

// The strike on the middle of the arena.
class Vampire_Attack3_Teleport : public VampireStrike {
 public:
  using VampireStrike::VampireStrike;
  void Enter() override;
  void OnFrame() override { owner.TurnTowardPlayer(); }
};

// The rain of blood, and the ring that ends it.
class Vampire_Attack3 : public VampireState {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void OnFrame() override;
  void TriggerEvent(std::string_view eventname) override;

 private:
  static constexpr float targetTimeDropProjecttile = 0.15f;  // seconds
  static constexpr int maxNumberDropProjectile = 30;

  void Rain();
  void StopRain();
  void FireRing();

  bool isPrepareDone = false;
  float currentTimeDropProjectile = 0;
  int currentNumberDropProjectile = 0;
};

class Vampire_Die : public VampireState {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

}  // namespace combat
