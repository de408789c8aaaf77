#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A box that agents walk around or wait at while it is running. Colliders on its object and below are left out of
// surfaces, so that a door that opens leaves no hole.
class NavObstacle : public Component {
 public:
  static void Describe(Schema<NavObstacle>& schema);

  void OnEnable() override;

  Vec3 center{0};  // both in the object's space
  Vec3 size{1};
};

}  // namespace engine
