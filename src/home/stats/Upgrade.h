#pragma once

#include "home/player/VisitZone.h"

namespace home {

// The area that opens the stat screen.
class Upgrade : public VisitZone {
 public:
  static void Describe(Schema<Upgrade>& schema) { FIELDS(schema, playermodelCamera); }

  void Exit() override;

  Ref<Object> playermodelCamera;  // films the hunter for the screen

 private:
  void Act() override;
};

}  // namespace home
