#pragma once

#include <optional>

#include "engine/ui/Rect.h"

namespace engine {

// The whole screen as a rectangle of at least 1080 x 1920 canvas units. Below a canvas, an object's world position is
// in those units from the screen's lower left, whatever the canvas itself hangs from.
class Canvas : public Rect {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  static void Describe(Schema<Canvas>& schema);

  static float PixelsPerUnit();
  static Vec2 ScreenSize();  // canvas units

  // Where the main camera shows a point of the world, in canvas units; z is the distance ahead of the camera, below 0
  // behind it or when there is none.
  static Vec3 FromWorld(const Vec3& point);

  void OnBound() override;
  void OnEnable() override;

  void FitScreen();

  int order = 0;  // a higher canvas lies over a lower one

 private:
  Region ParentBounds() const override { return {Vec2(0), ScreenSize()}; }
};

}  // namespace engine
