/*
 * Renders glyphs with FreeType and turns them into small pictures whose alpha tells the distance
 * to the outline. ShapeOf loads a glyph at the fine size, Stencil makes it black and white and
 * measures it, and MakeField takes one sample per block of fine pixels. Const methods fill the
 * caches in Face and share its one glyph slot, so a Font is for one thread at a time.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>

namespace engine {
namespace {

// A glyph is drawn this many times finer than its field, and distances are measured in that drawing.
constexpr int kFineness = 5;
constexpr int kFieldPixelsPerEm = 48;
// 48 x 5 is 240 fine pixels per em, which makes kReach 50, or 10 pixels of the field.
constexpr int kFinePixelsPerEm = kFieldPixelsPerEm * kFineness;
// NOLINTNEXTLINE(bugprone-incorrect-roundings): it is positive, and lround is not constexpr
constexpr int kReach = static_cast<int>(Font::kSpread * kFinePixelsPerEm + 0.5f);  // fine pixels

// A glyph in black and white, with kReach of blank around it, top row first.
class Stencil {
 public:
  // Sizes are rounded up to whole blocks: 101 pixels with 2 x 50 of blank make 201, which becomes
  // 205. Column distances start at kReach, which stands for no edge nearer than that.
  explicit Stencil(const FT_Bitmap& bitmap)
      : size_((IVec2(bitmap.width, bitmap.rows) + 2 * kReach + kFineness - 1) / kFineness * kFineness),
        inside_(static_cast<std::size_t>(size_.x) * size_.y),
        toEdgeInColumn_(inside_.size(), kReach) {
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
      for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
        inside_[Index(x + kReach, y + kReach)] = bitmap.buffer[y * bitmap.pitch + x] >= 128;
      }
    }
    // One pass down and one up are both needed, as the nearest pixel of the other kind in a column
    // may lie above or below.
    for (int y = 1; y < size_.y; ++y) CarryDistances(y - 1, y);
    for (int y = size_.y - 1; y > 0; --y) CarryDistances(y, y - 1);
  }

  IVec2 Size() const { return size_; }

  // To the edge, in pixels; above 0 inside.
  float SignedDistance(IVec2 from) const {
    const std::uint8_t inside = inside_[Index(from.x, from.y)];
    int nearest = kReach * kReach;
    for (int x = std::max(from.x - kReach, 0); x < std::min(from.x + kReach, size_.x); ++x) {
      const int dy = inside_[Index(x, from.y)] == inside ? toEdgeInColumn_[Index(x, from.y)] : 0;
      nearest = std::min(nearest, (x - from.x) * (x - from.x) + dy * dy);
    }
    // The edge runs halfway between two pixels, so half a pixel comes off. An opposite pixel 3
    // columns and 4 rows away gives 5 - 0.5 = 4.5.
    return (std::sqrt(static_cast<float>(nearest)) - 0.5f) * (inside ? 1.0f : -1.0f);
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size_.x + x; }

  void CarryDistances(int fromRow, int toRow) {
    for (int x = 0; x < size_.x; ++x) {
      const std::size_t from = Index(x, fromRow);
      const std::size_t to = Index(x, toRow);
      toEdgeInColumn_[to] = inside_[from] == inside_[to] ? std::min(toEdgeInColumn_[to], toEdgeInColumn_[from] + 1) : 1;
    }
  }

  IVec2 size_;
  std::vector<std::uint8_t> inside_;
  std::vector<int> toEdgeInColumn_;
};

Asset<Picture> MakeField(const Stencil& stencil) {
  auto field = std::make_shared<Picture>(Picture{stencil.Size() / kFineness});
  for (int y = 0; y < field->size.y; ++y) {
    for (int x = 0; x < field->size.x; ++x) {
      // Reads the middle of the block: field pixel 3 samples fine pixel 3 x 5 + 2 = 17.
      const float distance = stencil.SignedDistance(IVec2(x, y) * kFineness + kFineness / 2);
      // 25 fine pixels inside the edge give 0.75, stored as 191.
      const auto alpha = static_cast<std::uint8_t>(std::lround(255 * Clamp01(0.5f + 0.5f * distance / kReach)));
      field->pixels.insert(field->pixels.end(), {255, 255, 255, alpha});
    }
  }
  return field;
}

}  // namespace

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }  // which frees the face too

  // In ems, and zero for a glyph that cannot be read.
  float Measure(char32_t character, FT_Pos FT_Glyph_Metrics::*metric) const {
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) return 0;
    return static_cast<float>(face->glyph->metrics.*metric) / static_cast<float>(face->units_per_EM);
  }

  std::string file;  // FreeType reads from it for as long as the face lives
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  float capHeight = 0;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<char32_t, Shape> shapes;
};

Asset<Font> Font::Load(const std::string& path) { return std::make_shared<const Font>(path); }

Font::Font(const std::string& path) : face_(std::make_unique<Face>()) {
  face_->file = Use<Assets>().Bytes(path, ".font");
  const auto* bytes = reinterpret_cast<const FT_Byte*>(face_->file.data());
  // Each call needs the one before it. On a throw, face_ is destroyed and frees what was opened.
  if (FT_Init_FreeType(&face_->library) != 0 ||
      FT_New_Memory_Face(face_->library, bytes, std::ssize(face_->file), 0, &face_->face) != 0 ||
      FT_Set_Pixel_Sizes(face_->face, 0, kFinePixelsPerEm) != 0) {
    throw ContentError(path + ".font is not a font");
  }
  face_->capHeight = face_->Measure('H', &FT_Glyph_Metrics::horiBearingY);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face_->face, character) != 0; }

float Font::CapHeight() const { return face_->capHeight; }

float Font::Advance(char32_t character) const {
  const auto [entry, isNew] = face_->advances.try_emplace(character);
  if (isNew) entry->second = face_->Measure(character, &FT_Glyph_Metrics::horiAdvance);
  return entry->second;
}

const Font::Shape& Font::ShapeOf(char32_t character) const {
  // The entry stays even when loading fails, so a bad glyph is not tried again. The map keeps its
  // elements in place as it grows, so returned references stay valid.
  const auto [entry, isNew] = face_->shapes.try_emplace(character);
  Shape& shape = entry->second;
  if (!isNew || FT_Load_Char(face_->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return shape;
  const FT_GlyphSlotRec& glyph = *face_->face->glyph;
  if (glyph.bitmap.width == 0) return shape;

  const Stencil stencil(glyph.bitmap);
  // bitmap_top is the top row's height above the baseline. With 170 there and 170 rows, the lower
  // edge is at 170 + 50 - 270 = -50.
  const Vec2 corner(glyph.bitmap_left - kReach, glyph.bitmap_top + kReach - stencil.Size().y);
  shape.field = MakeField(stencil);
  shape.bounds = {corner / float{kFinePixelsPerEm}, (corner + Vec2(stencil.Size())) / float{kFinePixelsPerEm}};
  return shape;
}

}  // namespace engine
