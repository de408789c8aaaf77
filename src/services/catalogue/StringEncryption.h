#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/net/Crypto.h"

namespace services {

// The catalogue's served and stored form: AES-128-CBC with the key as its own vector, in Base64. Every copy of the game
// holds the key, so this only keeps out the idly curious; it is TLS that vouches for the host.
class StringEncryption {
 public:
  explicit StringEncryption(std::string key) : key_(std::move(key)) {}

  std::string Encrypt(std::string_view plainText) const {
    return engine::crypto::ToBase64(engine::crypto::EncryptAes(plainText, key_, key_));
  }

  std::optional<std::string> Decrypt(std::string_view cipherText) const {
    const std::optional<std::string> bytes = engine::crypto::FromBase64(cipherText);
    return bytes ? engine::crypto::DecryptAes(*bytes, key_, key_) : std::nullopt;
  }

 private:
  std::string key_;
};

}  // namespace services
