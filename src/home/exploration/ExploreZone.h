#pragma once

#include "home/player/VisitZone.h"
#include "home/ui/UIManager.h"

// The ground before the exploration board.
class ExploreZone : public VisitZone {
 private:
  void Act() override { UIManager::instance->ShowUIElement("Explore"); }
};
