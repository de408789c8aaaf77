#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

void Camera::Describe(Schema<Camera>& schema) { FIELDS(schema, fieldOfView, nearPlane, farPlane); }

void Camera::OnEnable() { main_ = this; }

Mat4 Camera::View() const { return glm::inverse(Compose(Position(), Owner().Rotation(), Vec3(1))); }

Mat4 Camera::Projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec2 screen = Engine::Current().Device().ScreenSize();
  const Vec4 clip = Projection(screen.x / screen.y) * (View() * Vec4(point, 1));
  const Vec2 unit = Vec2(clip) / std::max(std::abs(clip.w), 0.0001f);
  return {(unit + 1.0f) * 0.5f * screen, clip.w};
}

}  // namespace engine
