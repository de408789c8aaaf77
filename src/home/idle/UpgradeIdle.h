#pragma once

#include "home/player/VisitZone.h"

// The ground before the idle station.
class UpgradeIdle : public VisitZone {
 private:
  void Act() override;
};
