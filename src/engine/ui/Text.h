#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Font;
struct TextLayout;

// Writing, which shrinks until it fits its rectangle; a side of length 0 sets no limit. For tags see RichText.h.
class Text : public Graphic {
 public:
  static void Describe(Schema<Text>& schema);

  void Draw(UiBatch& batch) const override;

  // Worked out when asked for or drawn, and kept until something changes.
  const TextLayout& Layout() const;

  std::string text;
  float size = 44;   // of an em, in the rectangle's units
  Asset<Font> font;  // null for the first in Interface.yaml
  Rect::Anchor align = Rect::Anchor::Center;
  bool wrap = false;
  bool rich = true;                   // when false, tags are shown as written
  float outline = 0.09f;              // ems, 0..0.15
  std::optional<Color> outlineColor;  // unless set, dark around light writing and light around dark
  float shadow = 0;                   // ems by which a copy of the outline drops
  bool showsCaret = false;

 private:
  void DrawOutlines(UiBatch& batch, const TextLayout& layout, float drop) const;
  void DrawLetters(UiBatch& batch, const TextLayout& layout) const;

  mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace engine
