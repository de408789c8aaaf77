#pragma once

#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "services/remote/Analytics.h"

namespace home {

// The panel that explains the game's loop. Its step ends however it is closed.
class coreloopUI : public Component {
 public:
  void OnDisable() override {
    if (Activity().finishPrologue != 1 || !TutorialStep::IsDue(TutorialStep::kCoreLoop)) return;
    TutorialStep::End(TutorialStep::kCoreLoop);
    Tutorials::instance->RunTaskFunction(TutorialStep::kSecondRun);
    Analytics::Send("Tutorial_Step9_End");
  }
};

}  // namespace home
