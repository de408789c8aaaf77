#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/ui/Region.h"

namespace engine {

// A part of a premultiplied texture. `uv.min` is what shows at the lower left, whichever way up it is stored.
struct TexturePart {
  unsigned texture = 0;
  Region uv;

  TexturePart Part(const Region& fractions) const { return {texture, {uv.At(fractions.min), uv.At(fractions.max)}}; }
};

// Packs sprites and glyphs into shared textures as they are first drawn, so that a whole screen takes few draw calls.
class UiAtlas {
 public:
  UiAtlas() = default;
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;
  ~UiAtlas();

  const TexturePart& Locate(const Asset<Picture>& picture);

  unsigned AnyPage();  // a shared texture, made if there is none yet

 private:
  struct Shelf {
    unsigned texture;
    IVec2 next;  // its first free pixel
    int height;
  };

  struct Cell {
    unsigned texture;
    IVec2 corner;
    IVec2 textureSize;
  };

  Cell Reserve(IVec2 size);
  Shelf& ShelfFor(IVec2 size);
  unsigned AddTexture(IVec2 size);

  std::unordered_map<Asset<Picture>, TexturePart> parts_;
  std::vector<unsigned> textures_;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
