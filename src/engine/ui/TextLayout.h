#pragma once

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine {

// Where each letter of a text goes, in the units of its box.
struct TextLayout {
  static constexpr float kSpriteSize = 1.05f;  // ems
  static constexpr float kSpriteAdvance = 1.15f;

  struct Request {
    std::string text;
    const Font* font;
    float size;
    Region box;  // a side of length 0 sets no limit
    Vec2 align;  // fractions of the box
    bool wrap;
    bool rich;

    bool operator==(const Request&) const = default;
  };

  struct Glyph {
    Letter letter;
    const Font* font;
    Vec2 pen;  // on the baseline
    float em;
  };

  explicit TextLayout(Request wanted);

  Request request;
  std::vector<Glyph> glyphs;
  float size = 0;  // of an em, after shrinking
  int lineCount = 0;
  Region bounds;
  Vec2 end{0};  // the pen's place after the last letter
};

}  // namespace engine
