#pragma once

#include "combat/traps/Trap.h"

namespace combat {

// Takes a share of the player's speed while he stands in it and it is on.
class SlowTrap : public Trap {
 public:
  static void Describe(Schema<SlowTrap>& schema) { FIELDS(schema, slowPercent, isPlayerIn); }
  void OnFirstFrame() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  float slowPercent = 0;
  bool isPlayerIn = false;  // going off ends the contact; if he stays, he enters anew when it comes back

 private:
  void CutSpeed();
};

}  // namespace combat
