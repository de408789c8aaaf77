#pragma once

#include "core/Prelude.h"
#include "engine/base/Files.h"
#include "engine/net/Crypto.h"

namespace services {

// MD5 digests, in lower-case hexadecimal.
struct AssetBundleUtils {
  static std::string GetHashFromBytes(std::string_view bytes) { return engine::crypto::Md5Hex(bytes); }

  // Nothing when the file cannot be read.
  static std::optional<std::string> GetFileHash(const std::filesystem::path& filePath) {
    const std::optional<std::string> bytes = engine::ReadFile(filePath);
    return bytes ? std::optional(GetHashFromBytes(*bytes)) : std::nullopt;
  }
};

}  // namespace services
