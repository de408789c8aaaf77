#pragma once

#include "core/MainData.h"
#include "home/player/VisitZone.h"
#include "home/ui/UIManager.h"

namespace home {

// The ground before the bounty board. Like the feature menu, the board comes with the first boss.
class BountyZone : public VisitZone {
 public:
  void OnFirstFrame() override {
    VisitZone::OnFirstFrame();
    Owner().SetActive(Activity().defeatBoss == 1);
  }

 private:
  void Act() override { UIManager::instance->ShowUIElement("BountyBoard"); }
};

}  // namespace home
