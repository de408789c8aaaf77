#pragma once

#include "home/player/VisitZone.h"
#include "home/ui/UIManager.h"

namespace home {

// The ground before the exploration board.
class ExploreZone : public VisitZone {
 private:
  void Act() override { UIManager::instance->ShowUIElement("Explore"); }
};

}  // namespace home
