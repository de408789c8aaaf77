/*
 * Lays a rectangle just above the ground and gives its corners what the shader needs to draw the
 * border, face and fill. The heading comes from the object's right axis, flattened, so the figure
 * stays level when the object tips. Position, size and offset are worked out before the view test,
 * which needs them.
 */
#include "engine/render/Marker.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kFaceOpacity = 0.25f;
constexpr float kFillOpacity = 0.6f;
constexpr float kEdgeRoom = 0.1f;  // for the smoothed edge

}  // namespace

void Marker::Describe(Schema<Marker>& schema) {
  FIELDS(schema, shape, size, offset, border, corner, color, fillColor, fill, _FillAmount);
}

void Marker::Show(DrawList& list) const {
  const Object& object = Owner();
  const Vec3 across = Normalized(Flat(object.Rotation() * kRight));
  const Vec3 along = glm::cross(across, kUp);
  // An object tipped on its face has its Y along the ground.
  const bool tipped = std::abs(object.Forward().y) > std::abs((object.Rotation() * kUp).y);
  const Vec2 scale = glm::abs(Vec2(object.WorldScale().x, tipped ? object.WorldScale().y : object.WorldScale().z));
  const Vec2 half = size * scale * 0.5f;
  const Vec3 center =
      Flat(Position()) + across * (offset.x * scale.x) + along * (offset.y * scale.y) + kUp * DrawList::kDecalLift;
  const float narrowest = std::min(half.x, half.y);
  if (color.a <= 0 || narrowest <= 0 || !list.view.frustum.Meets(center, glm::length(half))) return;

  // A rounding as large as the narrower half makes a square into a circle, so discs and rings
  // share the path of boxes. The limit keeps a box's corner from exceeding that half.
  const float rounding = shape == Shape::Box ? std::min(corner, narrowest) : narrowest;
  const Vec4 style(border, rounding, shape == Shape::Ring ? 0 : kFaceOpacity, 0);
  const Vec4 filling(Clamp01(_FillAmount), fill == Fill::Clockwise, fill == Fill::Forward, 0);
  Color filled = fillColor.value_or(Color(Vec3(color), kFillOpacity));
  // The fill fades along with the marker: at a colour alpha of 0.5, the default fill ends at 0.6 *
  // 0.5 = 0.3.
  filled.a *= color.a;
  for (const Vec2& sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    // The point goes beyond the half size, while `half` itself is passed unchanged, so the figure
    // keeps its size inside the larger rectangle.
    const Vec2 point = sign * (half + kEdgeRoom);
    list.markers.vertices.insert(list.markers.vertices.end(), {Vec4(center + across * point.x + along * point.y, 1),
                                                               Vec4(point, half), style, filling, color, filled});
  }
  list.markers.CloseFan(4);
}

}  // namespace engine
