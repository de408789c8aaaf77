#pragma once

#include <string>
#include <vector>

#include "engine/content/Schema.h"

namespace engine {

using Palette = NamedList<Color>;

// One line of a model. docs/rendering.md has the format.
struct ModelShape {
  enum class Kind { Box, Ball, Cylinder, Cone, Rod, Torus, Lathe, Slab };

  static ModelShape Parse(const Value& line, const Palette& palette);  // throws ContentError

  // Where each copy goes, within its joint.
  std::vector<Mat4> Placements() const;

  Kind kind = Kind::Box;
  std::vector<float> numbers;
  Color color = kWhite;
  Color topColor = kWhite;
  Vec3 position{0};
  Vec3 angles{0};
  Vec3 scale{1};
  Vec2 taper{1};
  int sides = 6;
  float bevel = 0;
  float jitter = 0;
  bool glow = false;
  bool open = false;
  bool mirror = false;
  int rowCount = 1;
  Vec3 rowStep{0};
  int ringCount = 1;
  float ringStep = 0;   // degrees
  bool onTwin = false;  // it belongs to the reflection of the joint that it was written for
};

// The key above a joint's shapes.
struct JointHeading {
  static JointHeading Parse(const Value& line);  // throws ContentError

  std::string path;
  Vec3 position{0};
  Vec3 angles{0};
  bool mirror = false;
  bool single = false;
};

}  // namespace engine
