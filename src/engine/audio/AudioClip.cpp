/*
 * Finds the format and the place of the samples in a WAV file. Load reads the start of the file,
 * ReadChunks walks its chunks and fills in the clip, and Load then refuses whatever was left unset
 * or doesn't fit the file.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The data chunk has to begin within these bytes, or the file is refused.
constexpr std::size_t kLongestHeader = 512;  // bytes
constexpr std::size_t kFileHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kPlainSamples = 1;  // the format's code

// Goes from the highest byte down: 0x44 0xAC gives 0xAC44, or 44100. Bytes past the end count as
// 0.
std::size_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::size_t number = 0;
  for (std::size_t i = width; i-- > 0;) {
    number = number << 8 | (at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0);
  }
  return number;
}

// Leaves the clip without channels unless its samples are plain 16-bit ones.
void ReadChunks(std::string_view header, AudioClip& clip) {
  for (std::size_t at = kFileHeader; at + kChunkHeader <= header.size();) {
    const std::string_view name = header.substr(at, 4);
    const std::size_t size = LittleEndian(header, at + 4, 4);
    at += kChunkHeader;
    if (name == "fmt " && LittleEndian(header, at, 2) == kPlainSamples && LittleEndian(header, at + 14, 2) == 16) {
      clip.channels = static_cast<int>(LittleEndian(header, at + 2, 2));
      clip.sampleRate = static_cast<int>(LittleEndian(header, at + 4, 4));
    } else if (name == "data") {
      clip.firstByte = at;
      clip.byteCount = size;
      // The walk ends here, so a format chunk counts only when it comes before the samples.
      return;
    }
    // Chunks are padded to an even length: one of 5 bytes takes up 6.
    at += size + size % 2;
  }
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const std::string& path) {
  const auto file = Use<Assets>().Locate(path, ".wav");
  if (!file) throw ContentError(fmt::format("there is no asset {}.wav", path));
  // A shorter file leaves zeros at the end, which read as empty chunks.
  std::string header(kLongestHeader, '\0');
  std::ifstream(*file, std::ios::binary).read(header.data(), kLongestHeader);

  AudioClip clip{*file};
  if (header.starts_with("RIFF")) ReadChunks(header, clip);
  // Samples that begin at byte 44 and fill 1000 need a file of at least 1044 bytes.
  const bool isWhole = clip.byteCount > 0 && clip.firstByte + clip.byteCount <= std::filesystem::file_size(*file);
  if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0 || !isWhole) {
    throw ContentError(fmt::format("{}.wav is not a whole 16-bit mono or stereo WAV file", path));
  }
  return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace engine
