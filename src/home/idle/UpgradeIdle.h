#pragma once

#include "home/player/VisitZone.h"

namespace home {

// The ground before the idle station.
class UpgradeIdle : public VisitZone {
 private:
  void Act() override;
};

}  // namespace home
