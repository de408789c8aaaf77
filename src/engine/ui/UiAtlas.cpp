/*
 * Finds each picture a place in a texture on first request and remembers it. The picture is padded
 * to a cell, given room on a shelf of a shared page or a texture to itself, and uploaded with
 * three halved copies as its coarser levels. Shelves are rows of cells of similar height, and room
 * once given is kept until the atlas goes, with all its textures.
 */
#include "engine/ui/UiAtlas.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestShared = 640;  // a longer picture gets a texture to itself
constexpr int kLevels = 4;

// Cells are aligned to this and have a rim this wide, so that neighbours stay apart at the coarsest level.
constexpr int kGrain = 1 << (kLevels - 1);

using Texel = glm::u8vec4;

// Premultiplied, with its outermost pixels repeated into the rim.
std::vector<Texel> FillCell(const Picture& picture, IVec2 size) {
  std::vector<Texel> texels;
  texels.reserve(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // The picture starts kGrain pixels in, so the clamp gives the rim and the rounding the
      // nearest edge pixel: cell pixels (0, 0) and (8, 8) both read picture pixel (0, 0).
      const IVec2 from = glm::clamp(IVec2(x, y) - kGrain, IVec2(0), picture.size - 1);
      const std::uint8_t* rgba = &picture.pixels[(static_cast<std::size_t>(from.y) * picture.size.x + from.x) * 4];
      texels.emplace_back((glm::ivec4(rgba[0], rgba[1], rgba[2], 255) * int{rgba[3]} + 127) / 255);
    }
  }
  return texels;
}

// Averages blocks of two by two. Both sides must be even or the last block reads past its row;
// cells are multiples of 8 and halved three times, so they are.
std::vector<Texel> Halve(const std::vector<Texel>& texels, IVec2 size) {
  const auto at = [&](int x, int y) { return glm::ivec4(texels[static_cast<std::size_t>(y) * size.x + x]); };
  std::vector<Texel> half;
  half.reserve(texels.size() / 4);
  for (int y = 0; y < size.y; y += 2) {
    for (int x = 0; x < size.x; x += 2) {
      half.emplace_back((at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1) + 2) / 4);
    }
  }
  return half;
}

}  // namespace

UiAtlas::~UiAtlas() { glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data()); }

const TexturePart& UiAtlas::Locate(const Asset<Picture>& picture) {
  if (const auto found = parts_.find(picture); found != parts_.end()) return found->second;

  // Whole grains plus a rim on both sides: 30 by 50 pixels become 48 by 72, which is still whole,
  // 6 by 9, at level 3.
  const IVec2 size = (picture->size + kGrain - 1) / kGrain * kGrain + 2 * kGrain;
  const Cell cell = Reserve(size);
  std::vector<Texel> texels = FillCell(*picture, size);
  glBindTexture(GL_TEXTURE_2D, cell.texture);
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) texels = Halve(texels, size >> (level - 1));
    glTexSubImage2D(GL_TEXTURE_2D, level, cell.corner.x >> level, cell.corner.y >> level, size.x >> level,
                    size.y >> level, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  }
  const Vec2 topLeft = Vec2(cell.corner + kGrain) / Vec2(cell.textureSize);
  const Vec2 bottomRight = topLeft + Vec2(picture->size) / Vec2(cell.textureSize);
  return parts_[picture] = {cell.texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

unsigned UiAtlas::AnyPage() { return shelves_.empty() ? ShelfFor(IVec2(kGrain)).texture : shelves_[0].texture; }

UiAtlas::Cell UiAtlas::Reserve(IVec2 size) {
  if (std::max(size.x, size.y) > kLargestShared) return {AddTexture(size), IVec2(0), size};
  Shelf& shelf = ShelfFor(size);
  const IVec2 corner = shelf.next;
  shelf.next.x += size.x;
  return {shelf.texture, corner, IVec2(kPageSize)};
}

// Takes the first shelf with width left that the cell fills by more than half: a height of 72
// takes cells from 40 to 72. Otherwise a shelf opens below the newest one, or on a new page. The
// reference lasts until the next shelf is added.
UiAtlas::Shelf& UiAtlas::ShelfFor(IVec2 size) {
  for (Shelf& shelf : shelves_) {
    const bool snug = size.y <= shelf.height && 2 * size.y > shelf.height;
    if (snug && shelf.next.x + size.x <= kPageSize) return shelf;
  }
  // No shelf yet counts as a full page, so back() below is not reached on an empty list.
  const int top = shelves_.empty() ? kPageSize : shelves_.back().next.y + shelves_.back().height;
  if (top + size.y > kPageSize) return shelves_.emplace_back(Shelf{AddTexture(IVec2(kPageSize)), IVec2(0), size.y});
  return shelves_.emplace_back(Shelf{shelves_.back().texture, {0, top}, size.y});
}

unsigned UiAtlas::AddTexture(IVec2 size) {
  GLuint& texture = textures_.emplace_back();
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace engine
