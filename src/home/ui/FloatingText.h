#pragma once

#include "core/Prelude.h"
#include "engine/render/Camera.h"

namespace home {

// Keeps writing that stands in the world facing the camera.
class FloatingText : public Component {
 public:
  void OnFirstFrame() override { cam = Camera::Main(); }
  void OnFrame() override {
    if (cam) Owner().SetRotation(cam->Owner().Rotation());
  }

 private:
  Ref<Camera> cam;
};

}  // namespace home
