#pragma once

#include "enemies/bosses/vampire/VampireBase.h"

namespace combat {

class Vampire_Idle_Tutorial : public VampireWait {
 public:
  Vampire_Idle_Tutorial(VampireBase& boss, StatePattern& strike) : VampireWait(boss), strike_(strike) {}

 private:
  void ChooseAttack() override;

  StatePattern& strike_;
};

// A strike just ahead of the hunter, too wide and too hard to live through.
class Vampire_Attack1_Tutorial : public VampireAimedStrike {
 public:
  using VampireAimedStrike::VampireAimedStrike;

 private:
  void Aim() override;
  float Damage() const override;
};

// The vampire as the story begins. The hunter's death is the only way out of that stage, so he strikes until it comes.
class Vampire_Tutorial : public VampireBase {
 public:
  void OnCreate() override;

  Vampire_Idle_Tutorial idle_State{*this, attack1_State};
  Vampire_Attack1_Tutorial attack1_State{*this, idle_State};

 private:
  std::string StatPath() const override { return fmt::format("Prefabs/EnemiesStat/Enemy{}", idStat); }
  StatePattern& DeathState() override { return attack1_State; }  // he has none, and stays as he is
};

}  // namespace combat
