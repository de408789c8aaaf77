#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

struct Letter {
  char32_t character = 0;
  Asset<Picture> sprite;  // in place of a character
  float scale = 1;
  std::optional<Color> color;
  bool bounces = false;
  bool rainbow = false;
};

// Reads UTF-8 with these tags, each of which holds to its closing tag or to the end:
//
//   <size=80%>  <color=#1e263e>  <color="white">  <bounce>  <rainb>
//
// and <sprite=0> or <sprite name="rune">, which stand for one of the inline sprites. Anything else is shown as written.
std::vector<Letter> ReadRichText(std::string_view text);

std::vector<Letter> ReadPlainText(std::string_view text);

}  // namespace engine
