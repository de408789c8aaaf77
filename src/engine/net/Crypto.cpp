/*
 * Wraps OpenSSL's AES, Base64, MD5 and random bytes in functions on strings. Bad input to a
 * decoder gives nullopt, while a wrong key length or a failure of the library in the other
 * functions throws.
 */
#include "engine/net/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace engine::crypto {
namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
  // OpenSSL reads 16 bytes from each pointer without knowing the lengths. The vector shares the
  // key's constant because an AES block is also 16 bytes.
  if (key.size() != kAesKeyBytes || vector.size() != kAesKeyBytes) throw std::invalid_argument("bad AES key length");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding always adds something, so 16 plain bytes encrypt to 32; the spare block leaves room
  // for that.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  // The order is fixed: the final call writes the last block behind what the update wrote. When
  // decrypting, it fails if the length or the padding is wrong. A wrong key can still produce
  // valid padding by chance, so a result does not prove the key right.
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(vector), encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
  return RunAes(plain, key, vector, /*encrypt=*/true).value();
}

std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view vector) {
  return RunAes(cipher, key, vector, /*encrypt=*/false);
}

std::string ToBase64(std::string_view bytes) {
  // Four bytes need 8 digits; the extra 1 is for the NUL that EVP_EncodeBlock appends, which the
  // resize then drops.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == '\n' || c == '\r' || c == ' '; });
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  // Counting from the first '=' to the end rejects "a=bc" for a count of 3, and "ab=c" for not
  // ending in one.
  if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) != Length(bytes)) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: four digits ending in "==" give 3 bytes, of
  // which 1 is real.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  // The format applies to each byte, and the leading zero keeps the length at 32 digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SecretBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), Length(bytes)) != 1) throw std::runtime_error("there is no source of random bytes");
  return bytes;
}

}  // namespace engine::crypto
