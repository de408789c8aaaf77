#pragma once

#include "engine/content/Schema.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

// Scenery marked `SeeThrough` that would hide this object from the camera turns see-through. The one enabled last
// counts. With `showThrough`, the object's own figure is also drawn over whatever else lies before it: bodies, bosses
// and props, the markers on the ground, and sprays of smoke and fire alike.
class KeepInSight : public Component {
 public:
  static void Describe(Schema<KeepInSight>& schema) { FIELDS(schema, showThrough, overSigns); }

  void OnEnable() override { current_ = this; }

  static constexpr float kLowestProp = 2.6f;  // a prop of a Scatter that is lower cannot hide much of a body

  // The alpha for a piece of scenery that fills `bounds`, seen from `eye`: 1 unless it stands in the way, and always
  // for one lower than `lowest`.
  static float OpacityOf(const Bounds& bounds, const Vec3& eye, float lowest);

  bool showThrough = false;
  bool overSigns = false;  // painted again over the signs in the world, where it is seen

 private:
  static inline Ref<KeepInSight> current_;
};

// Marks scenery that turns see-through while it stands between the camera and whatever is kept in sight. The object
// and all below it are one piece, judged by the bounds of its models: a building fades with its sign, a brazier with
// its fire. A Scatter's props are each a piece of their own, and only the tall ones fade. Drawing alone reads it, so
// the game plays the same.
class SeeThrough : public Component {
 public:
  // How opaque the piece is now, seen from `eye`.
  float OpacityFrom(const Vec3& eye) const;
};

}  // namespace engine
