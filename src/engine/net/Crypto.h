#pragma once

#include <optional>
#include <string>
#include <string_view>

// All of these take and give raw bytes.
namespace engine::crypto {

inline constexpr std::size_t kAesKeyBytes = 16;

// AES-128 in CBC mode with PKCS#7 padding. Key and vector must be kAesKeyBytes long.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view vector);

std::string ToBase64(std::string_view bytes);                  // on one line
std::optional<std::string> FromBase64(std::string_view text);  // line breaks are ignored

std::string Md5Hex(std::string_view bytes);

// From the system's source of secrets, never from the game's seeded generator.
std::string SecretBytes(std::size_t count);

}  // namespace engine::crypto
