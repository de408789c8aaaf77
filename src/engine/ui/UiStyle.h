#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Font.h"

namespace engine {

// The asset "Interface".
struct UiStyle {
  static void Describe(Schema<UiStyle>& schema) { FIELDS(schema, fonts, inlineSprites, darkOutline, slices); }

  // Valid for as long as the engine is.
  static const UiStyle& Get() { return *LoadAsset<UiStyle>("Interface"); }

  void Finish(const Value& source) {
    if (fonts.empty()) source.Fail("there must be a font");
    for (const auto& [path, widths] : slices) borders_[LoadAsset<Picture>(path).get()] = widths;
  }

  // Null unless it is a nine-slice sprite.
  const Vec4* BordersOf(const Picture* sprite) const {
    const auto found = borders_.find(sprite);
    return found == borders_.end() ? nullptr : &found->second;
  }

  std::vector<Asset<Font>> fonts;  // the first is the default; a missing character is looked for in each
  NamedList<Asset<Picture>> inlineSprites;
  Color darkOutline{0, 0, 0, 1};
  NamedList<Vec4> slices;  // by sprite: the pixels at the left, bottom, right and top that do not stretch

 private:
  std::map<const Picture*, Vec4> borders_;
};

}  // namespace engine
