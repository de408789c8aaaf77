#pragma once

#include <memory>

#include "engine/content/Project.h"
#include "engine/render/Bounds.h"

namespace engine {

class RenderTarget;

// Looks along its object's +Z. It draws the screen, unless it has a `pictureSize`.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  // The running camera that draws the screen, or null.
  static Camera* Main() { return main_ && main_->IsRunning() ? main_.Get() : nullptr; }

  void OnEnable() override;

  Mat4 View() const;
  Mat4 Projection(float aspect) const;
  IVec2 PixelSize() const;  // of its picture, or of the screen
  Mat4 ViewProjection() const;

  // Pixels from the screen's lower left; z is the distance ahead, below 0 behind the camera.
  Vec3 WorldToScreen(const Vec3& point) const;

  bool Sees(const Bounds& bounds) const { return Frustum(ViewProjection()).Meets(bounds); }

  bool FilmsPicture() const { return pictureSize.x >= 1 && pictureSize.y >= 1; }

  // The GL texture that it last filmed, 0 until then: premultiplied alpha, bottom row first. Running cameras film
  // before any overlay draws.
  unsigned PictureTexture() const;

  float fieldOfView = 40;  // degrees, top to bottom; a screen narrower than 9:16 sees more, to keep that one's width
  float nearPlane = 1;
  float farPlane = 150;
  LayerMask layers = LayerMask::All();  // an object on the default layer counts as on its parent's
  Vec2 pictureSize{0};                  // pixels; films on a transparent background, in studio light

 private:
  friend class Renderer;

  static inline Ref<Camera> main_;

  std::shared_ptr<RenderTarget> film_;
};

}  // namespace engine
