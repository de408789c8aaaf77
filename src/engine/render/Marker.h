#pragma once

#include <optional>

#include "engine/render/Visual.h"

namespace engine {

// A bordered figure flat on the ground below its object. It follows the object's heading and scale, but never tips.
class Marker : public Visual {
 public:
  enum class Shape { Disc, Ring, Box };
  enum class Fill { Outward, Clockwise, Forward };

  static void Describe(Schema<Marker>& schema);

  void Show(DrawList& list) const override;

  Shape shape = Shape::Disc;  // a ring is clear inside, until it fills
  Vec2 size{2};               // across and along; a disc's diameter
  Vec2 offset{0};             // of its centre, likewise
  float border = 0.12f;       // in the world, whatever the scale
  float corner = 0.35f;       // radius, likewise
  Color color = kWhite;
  std::optional<Color> fillColor;  // in place of `color`
  Fill fill = Fill::Outward;
  float _FillAmount = 0;  // 0..1
};

}  // namespace engine
