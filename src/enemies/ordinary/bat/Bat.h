#pragma once

#include "enemies/ordinary/TintedEnemy.h"
#include "enemies/ordinary/bat/BatStates.h"

namespace combat {

// The one ordinary enemy that runs on states, as a boss does. It does not flinch, and its death counts as no kill.
class Bat : public TintedEnemy {
 public:
  static void Describe(Schema<Bat>& schema);
  void OnFirstFrame() override;
  void OnFrame() override { state.OnFrame(); }

  void Hit(float damage, bool crit) override;

  void ChangeState(StatePattern& next) { state.ChangeState(next); }
  std::string StateName() const { return state.StateName(); }

  LayerMask playerMask;  // what its dash can strike

  Bat_Moving bat_Moving{*this};
  Bat_Attack bat_Attack{*this};
  Bat_Die bat_Die{*this};

 private:
  StateMachine state;
};

}  // namespace combat
