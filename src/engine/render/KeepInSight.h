#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

// Tall scenery that would hide this object from the camera turns see-through. The one enabled last counts.
class KeepInSight : public Component {
 public:
  void OnEnable() override { current_ = this; }

  // The alpha for a prop that fills `bounds`, seen from `eye`: 1 unless it stands in the way.
  static float OpacityOf(const Bounds& bounds, const Vec3& eye);

 private:
  static inline Ref<KeepInSight> current_;
};

}  // namespace engine
