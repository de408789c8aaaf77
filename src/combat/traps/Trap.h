#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"

namespace combat {

// A hazard that comes on and goes off by turns until the stage ends. The stage manager keeps its time, so the cycle
// goes on while the trap's own object is switched off.
class Trap : public Component {
 public:
  static void Describe(Schema<Trap>& schema);
  void OnFirstFrame() override;

  // Each begins its half of the cycle.
  void Active();
  void InActive();

  // In seconds.
  float startTime = 0;  // before it first comes on
  float timePeriodActive = 0;
  float timePeriodInactive = 0;
  float warningTime = 0;  // the end of each pause, in which it shows what is coming

  Ref<Animator> Avatar;  // its look, on an object that stays; told the bools "Active" and "Warning"
  bool isActive = false;

 protected:
  // Makes the trap itself follow `isActive`.
  virtual void Switch() { Owner().SetActive(isActive); }

 private:
  void SetPhase(bool active);
  void ComeOnAfter(float seconds);
};

}  // namespace combat
