#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/content/Assets.h"

namespace engine {

// A 16-bit WAV file. Only its header is read here: the samples are streamed while they sound.
struct AudioClip {
  std::filesystem::path file;
  std::size_t firstByte = 0;  // where the samples begin
  std::size_t byteCount = 0;
  int channels = 0;  // 1 or 2
  int sampleRate = 0;

  static Asset<AudioClip> Load(const std::string& path);

  std::size_t BytesPerFrame() const { return 2 * static_cast<std::size_t>(channels); }
  double Seconds() const { return static_cast<double>(byteCount) / BytesPerFrame() / sampleRate; }
};

}  // namespace engine
