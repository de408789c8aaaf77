#pragma once

#include <vector>

#include "engine/render/Visual.h"

namespace engine {

// A ribbon through points, turned to the camera.
class Line : public Visual {
 public:
  static void Describe(Schema<Line>& schema);

  void Show(DrawList& list) const override;

  std::vector<Vec3> points;
  bool worldSpace = false;
  bool loop = false;
  float width = 0.1f;
  Color color = kWhite;
  bool additive = false;  // a soft beam of light, in place of a solid stroke
};

}  // namespace engine
