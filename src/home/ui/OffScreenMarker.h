#pragma once

#include "core/Prelude.h"
#include "engine/ui/Rect.h"

namespace home {

// A badge at the screen's edge that shows the way to something out of view. Its object starts switched off, and has a
// Rect and a CanvasGroup.
class OffScreenMarker : public Component {
 public:
  static void Describe(Schema<OffScreenMarker>& schema) { FIELDS(schema, needle, bar, isShowIndicator); }

  // To be called every frame. It fades out while the target is in view, or null.
  void Track(const Object* target);

  // Whether that point of the world is on the screen, clear of the bar.
  bool Shows(const Vec3& point) const;

  Ref<Object> needle;            // optional; drawn pointing right; turned toward the target
  Ref<Rect> bar;                 // optional; along the top of the screen, hiding what lies under it
  bool isShowIndicator = false;  // fading in or shown

 private:
  void Fade(bool shown);
  void PlaceToward(const Vec3& point);
};

}  // namespace home
