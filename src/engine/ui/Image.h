#pragma once

#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

// A sprite, what a camera films, or with neither a plain colour.
class Image : public Graphic {
 public:
  enum class Fill { Horizontal, Vertical, Radial };  // from the left, from the bottom, clockwise from the top

  // Inside shows all of the sprite and Cover leaves none of the rectangle bare; both keep its proportions.
  // Auto stretches a nine-slice sprite and shows any other Inside.
  enum class Fit { Auto, Stretch, Inside, Cover };

  static void Describe(Schema<Image>& schema);

  bool Catches(Vec2 point) const override;
  void Draw(UiBatch& batch) const override;

  // Whether the sprite reaches `minimumTapAlpha` at that point, in canvas units.
  bool IsSolidAt(Vec2 point) const;

  Asset<Picture> sprite;
  Ref<Camera> camera;
  Fit fit = Fit::Auto;
  float sliceScale = 1;  // units per sprite pixel in the borders of a nine-slice sprite
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;  // 0..1
  bool takesTouches = false;
  float minimumTapAlpha = 0;  // also applies to a Button on the same object

 private:
  Region Shown(bool sliced) const;
  void DrawCut(UiBatch& batch, std::span<const HalfPlane> cuts) const;
};

}  // namespace engine
