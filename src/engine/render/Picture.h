#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/Schema.h"

namespace engine {

// Pixels in memory: RGBA, straight alpha, top row first. As an asset, a PNG baked from the SVG of the same path.
struct Picture {
  IVec2 size{0};
  std::vector<std::uint8_t> pixels;

  static Asset<Picture> Load(const std::string& path);

  void SavePng(const std::filesystem::path& file) const;  // throws std::system_error
  Color At(IVec2 pixel) const;                            // the nearest pixel inside
};

}  // namespace engine
