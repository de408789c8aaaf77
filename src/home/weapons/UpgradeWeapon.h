#pragma once

#include "home/player/VisitZone.h"

namespace home {

// The area that opens the weapon screen.
class UpgradeWeapon : public VisitZone {
 public:
  static void Describe(Schema<UpgradeWeapon>& schema) { FIELDS(schema, weaponsViewCamera); }

  void Trigger() override;
  void Exit() override;

  Ref<Object> weaponsViewCamera;  // films the viewer's models for the screen

 private:
  void Act() override;
};

}  // namespace home
