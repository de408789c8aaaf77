#pragma once

#include "home/player/Zone.h"

namespace home {

// The ground before a crossing: while the walker is on it, he is offered the way to another world.
class TravelZone : public Zone, public IExit {
 public:
  static void Describe(Schema<TravelZone>& schema) { FIELDS(schema, offer); }

  void Trigger() override { offer->SetActive(true); }
  void Exit() override { offer->SetActive(false); }

  Ref<Object> offer;
};

}  // namespace home
