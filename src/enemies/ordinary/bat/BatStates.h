#pragma once

#include "core/Prelude.h"
#include "enemies/StatePattern.h"

namespace combat {

class Bat;

// Flutters about until its cooldown is over and it has noticed the player.
class Bat_Moving : public StateOf<Bat> {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void OnFrame() override;

  float timeAttackCD = 0;       // seconds
  float currentTimeAttack = 0;  // seconds of wandering since the last attack
};

// Hovers facing the player, then dashes to where he stands.
class Bat_Attack : public StateOf<Bat> {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Exit() override;
  void OnFrame() override;

 private:
  static constexpr float chargeTime = 2;  // seconds

  void BeginDash();
  void Dash();

  bool isCharging = false;
  float time = 0;  // seconds in this state
};

class Bat_Die : public StateOf<Bat> {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

}  // namespace combat
