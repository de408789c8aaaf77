#pragma once

#include "home/player/Zone.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"

namespace home {

// The ground about the eternal flame, where the prologue's lamp is lit.
class CraftingLamp : public Zone {
 public:
  void Trigger() override {
    if (TutorialStep::IsDue(TutorialStep::kLamp)) Tutorials::instance->ShowLightUp();
  }
};

}  // namespace home
