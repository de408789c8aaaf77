#pragma once

#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/Region.h"

namespace engine {

// A typeface, from the baked file `path`.font. Lengths are in ems, from the pen's place on the baseline.
class Font {
 public:
  // How far a glyph's distance field reaches on either side of its edge.
  static constexpr float kSpread = 10.0f / 48;

  struct Shape {
    Asset<Picture> field;  // alpha is 0.5 on the edge and 1 at kSpread inside; null for a blank
    Region bounds;         // of the field
  };

  static Asset<Font> Load(const std::string& path);

  explicit Font(const std::string& path);
  ~Font();

  bool Has(char32_t character) const;
  float Advance(char32_t character) const;
  float CapHeight() const;
  const Shape& ShapeOf(char32_t character) const;  // made when first asked for

 private:
  struct Face;

  std::unique_ptr<Face> face_;
};

}  // namespace engine
