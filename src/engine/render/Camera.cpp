/*
 * Builds the view and projection matrices for the screen or for a picture, and maps world points
 * to pixels with them.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

constexpr float kPortraitAspect = 9.0f / 16;
constexpr float kLargestPicture = 2048;  // pixels

}  // namespace

void Camera::Describe(Schema<Camera>& schema) { FIELDS(schema, fieldOfView, nearPlane, farPlane, layers, pictureSize); }

void Camera::OnEnable() {
  // The screen camera enabled last becomes the main one.
  if (!FilmsPicture()) main_ = this;
}

Mat4 Camera::View() const { return glm::inverse(Compose(Position(), Owner().Rotation(), Vec3(1))); }

Mat4 Camera::Projection(float aspect) const {
  // The field of view is vertical, so screens narrower than 9:16 widen it to keep the width in
  // sight: an aspect of 9:32 doubles the tangent.
  const float widening = FilmsPicture() ? 1 : std::max(1.0f, kPortraitAspect / aspect);
  const float angle = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * widening);
  return glm::perspectiveLH_NO(angle, aspect, nearPlane, farPlane);
}

IVec2 Camera::PixelSize() const {
  return FilmsPicture() ? IVec2(glm::min(pictureSize, kLargestPicture)) : Engine::Current().Device().ScreenSize();
}

Mat4 Camera::ViewProjection() const {
  const Vec2 size = PixelSize();
  return Projection(size.x / size.y) * View();
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec4 clip = ViewProjection() * Vec4(point, 1);
  // Dividing by the size of w avoids mirroring points behind the camera; their negative w is
  // returned as z.
  const Vec2 unit = Vec2(clip) / std::max(std::abs(clip.w), 0.0001f);
  return {(unit + 1.0f) * 0.5f * Vec2(PixelSize()), clip.w};
}

unsigned Camera::PictureTexture() const { return film_ ? film_->Texture() : 0; }

}  // namespace engine
