/*
 * Converts between pixels and canvas units and keeps a canvas fitted to the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// A minimised window may report no size at all.
Vec2 ScreenPixels() { return glm::max(Engine::Current().Device().ScreenSize(), 1); }

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  FIELDS(schema, order);
  schema.Shorthand("order");
}

float Canvas::PixelsPerUnit() {
  const Vec2 ratio = ScreenPixels() / kReferenceSize;
  // The smaller ratio lets the whole reference area fit, and the other axis gains room: ratios of
  // 2 and 1.5 give 1.5, so the width becomes 4/3 of the reference.
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() { return ScreenPixels() / PixelsPerUnit(); }

Vec3 Canvas::FromWorld(const Vec3& point) {
  const Camera* camera = Camera::Main();
  if (!camera) return {0, 0, -1};
  const Vec3 onScreen = camera->WorldToScreen(point);
  return {Vec2(onScreen) / PixelsPerUnit(), onScreen.z};
}

void Canvas::OnBound() {
  Owner().IgnoreParentPlace();
  SetAnchor(Anchor::Fill);
}

void Canvas::OnEnable() {
  // Fitted before it joins, so the list does not receive a canvas still placed for an earlier
  // screen size.
  FitScreen();
  Use<Ui>().canvases.Join(this);
}

void Canvas::FitScreen() {
  Place();
  SetAnchoredPosition(Vec2(0));
}

}  // namespace engine
