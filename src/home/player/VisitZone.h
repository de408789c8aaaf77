#pragma once

#include "home/player/Zone.h"

namespace home {

// An area that acts once a visit, when the walker first stands still inside it.
class VisitZone : public Zone, public IExit {
 public:
  static void Describe(Schema<VisitZone>& schema) { FIELDS(schema, isPlayerInZone, showUI); }
  void OnFirstFrame() override;

  void Trigger() override { isPlayerInZone = true; }
  void Exit() override { isPlayerInZone = showUI = false; }
  void PlayerDropInput(bool moving);

  bool isPlayerInZone = false;
  bool showUI = false;  // it has acted during this visit

 protected:
  virtual void Act() = 0;
};

}  // namespace home
