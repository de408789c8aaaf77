/*
 * Decodes PNG bytes into pixels and encodes them back, both in memory, leaving the files
 * themselves to Assets and ReplaceFile.
 */
#include "engine/render/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Files.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

}  // namespace

Asset<Picture> Picture::Load(const std::string& path) {
  const std::string file = Use<Assets>().Bytes(path, ".png");
  auto picture = std::make_shared<Picture>();
  // Asking for four channels gives RGBA whatever the file holds. The pointer frees stb's buffer on
  // the throw below too.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                            &picture->size.x, &picture->size.y, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) throw ContentError(path + ".png is not a picture");
  // Widened first, so that the product is not computed in int.
  picture->pixels.assign(decoded.get(), decoded.get() + std::ptrdiff_t{picture->size.x} * picture->size.y * kChannels);
  return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
  std::string encoded;
  // Without captures it converts to the C callback that stb wants, so the string travels as the
  // void pointer.
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  stbi_write_png_to_func(append, &encoded, size.x, size.y, kChannels, pixels.data(), size.x * kChannels);
  ReplaceFile(file, encoded);
}

Color Picture::At(IVec2 pixel) const {
  // In a picture 4 wide, x of -1 reads column 0 and x of 7 reads column 3. There must be at least
  // one pixel.
  const IVec2 inside = glm::clamp(pixel, IVec2(0), size - 1);
  const std::uint8_t* rgba = &pixels[(static_cast<std::size_t>(inside.y) * size.x + inside.x) * kChannels];
  return Color(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.0f;
}

}  // namespace engine
