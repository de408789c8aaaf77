#pragma once

#include "core/Prelude.h"

namespace home {

// One base: a floor, a border, props and the areas that it brings. It is hidden until its plot is paid.
class Bases : public Component {
 public:
  static void Describe(Schema<Bases>& schema);

  // Shows it fully built.
  void UnlockCheck();

  // Builds it piece by piece before the camera, and saves it as unlocked at the end.
  void UnlockAnimation();
  Routine PlaceBorder();
  Routine PlaceChildObject();
  Routine PlaceZone();

  int id = 0;  // its row in the saved record
  bool isUnlock = false;
  Ref<Object> DecayFloor, Floor;
  std::vector<Ref<Object>> baseBorder, childObject, Zones;

 private:
  void LayFloor();
  Tween Grow(Object& piece, const Vec3& scale);
  void FinishReveal();

  Vec3 originalFloorScale{1};
  std::vector<Vec3> borderOrigin, propsOriginalScale, zoneOriginalScale;
};

}  // namespace home
