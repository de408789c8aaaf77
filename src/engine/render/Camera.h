#pragma once

#include "engine/content/Schema.h"

namespace engine {

// Looks along its object's +Z.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  // The running camera that draws the screen, or null.
  static Camera* Main() { return main_ && main_->IsRunning() ? main_.Get() : nullptr; }

  void OnEnable() override;

  Mat4 View() const;
  Mat4 Projection(float aspect) const;

  // Pixels from the screen's lower left; z is the distance ahead, below 0 behind the camera.
  Vec3 WorldToScreen(const Vec3& point) const;

  float fieldOfView = 40;  // degrees, top to bottom
  float nearPlane = 1;
  float farPlane = 150;

 private:
  static inline Ref<Camera> main_;
};

}  // namespace engine
