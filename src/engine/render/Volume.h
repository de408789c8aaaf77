#pragma once

#include "engine/render/Visual.h"

namespace engine {

// What the last pass does to the picture. The defaults change nothing.
struct ColorAdjustments {
  static void Describe(Schema<ColorAdjustments>& schema);

  void Add(const ColorAdjustments& other);

  float postExposure = 0;  // stops: 1 doubles the light
  float saturation = 0;    // -100 is grey, 100 twice as strong
  float vignette = 0;      // how much the corners darken, 0..1
  Color colorFilter = kWhite;
};

// Adjusts the screen's colours by its profile and by its own fields on top. All running volumes add up.
class Volume : public Visual, public ColorAdjustments {
 public:
  static void Describe(Schema<Volume>& schema);

  void Show(DrawList& list) const override;

  Asset<ColorAdjustments> profile;
};

}  // namespace engine
