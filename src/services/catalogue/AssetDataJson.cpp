/*
 * Turns the list of downloadable files into enciphered text and back, and looks up an entry by
 * name. Reading goes through Open, which takes the text through Base64, AES, a UTF-8 check and a
 * JSON parse in that order, and throws a std::runtime_error worded for the step that failed. Read
 * then checks the list and builds the catalogue, and Decipher wraps Read for callers that do not
 * need the reason.
 */
#include "services/catalogue/AssetDataJson.h"

#include <fmt/format.h>

#include "core/Prelude.h"
#include "engine/base/Numbers.h"
#include "services/Json.h"
#include "services/catalogue/StringEncryption.h"

namespace services {

void AssetURL::Describe(engine::Schema<AssetURL>& schema) { FIELDS(schema, assetVersion, assetName, assetLink); }

void AssetDataJson::Describe(engine::Schema<AssetDataJson>& schema) { FIELDS(schema, assetURLs); }

// The pointer leads into assetURLs, so it holds only until that vector is changed or destroyed. Of
// several entries with the same name, the first is found.
const AssetURL* AssetDataJson::Find(const std::string& name) const {
  const auto found = std::ranges::find(assetURLs, name, &AssetURL::assetName);
  return found == assetURLs.end() ? nullptr : &*found;
}

std::string AssetDataJson::Encipher(const std::string& key) const {
  auto entries = nlohmann::ordered_json::array();
  for (const AssetURL& entry : assetURLs) {
    entries.push_back(
        {{"assetVersion", entry.assetVersion}, {"assetName", entry.assetName}, {"assetLink", entry.assetLink}});
  }
  return StringEncryption(key).Encrypt(ToJsonText({{"assetURLs", entries}}));
}

namespace {

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The top bits of the lead byte give the length of the sequence. A stray continuation byte
    // such as 0x80 matches no case and gets 0, which is refused.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) return false;
    // The mask keeps the lead's payload bits. For 0xC3 0xA9, 0x7F >> 2 is 0x1F, which leaves 3,
    // and the six bits of the next byte make that 0xE9.
    std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next >> 6) != 0x2) return false;
      point = (point << 6) | (next & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. It turns away overlong
    // forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes need.
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

// The catalogue's JSON object, or an exception that says what stood in the way.
nlohmann::json Open(std::string_view text, const std::string& key) {
  if (text.empty()) throw std::runtime_error("it is empty");
  const std::optional<std::string> bytes = engine::crypto::FromBase64(text);
  if (!bytes) throw std::runtime_error("it is not Base64 text");
  const std::optional<std::string> plain = engine::crypto::DecryptAes(*bytes, key, key);
  if (!plain) throw std::runtime_error("it does not decipher with the game's key");
  if (!IsUtf8(*plain)) throw std::runtime_error("it deciphers to a text that is not UTF-8");
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
    tooDeep = tooDeep || depth > kMostJsonDepth;
    return !tooDeep;
  };
  nlohmann::json parsed = nlohmann::json::parse(*plain, watchDepth, /*allow_exceptions=*/false);
  // Asked before is_discarded, or a text refused for its depth could be reported as not being
  // JSON.
  if (tooDeep) throw std::runtime_error(fmt::format("it deciphers to JSON nested more than {} deep", kMostJsonDepth));
  if (parsed.is_discarded()) throw std::runtime_error("it deciphers to a text that is not JSON");
  if (!parsed.is_object()) {
    throw std::runtime_error(fmt::format("it deciphers to a JSON {}, not an object", parsed.type_name()));
  }
  return parsed;
}

}  // namespace

AssetDataJson AssetDataJson::Read(std::string_view text, const std::string& key) {
  const std::optional<nlohmann::json> json = Open(text, key);
  const auto entries = json->find("assetURLs");
  if (entries == json->end() || !entries->is_array()) throw std::runtime_error("it has no list of entries");
  if (entries->size() > kMostEntries) {
    throw std::runtime_error(
        fmt::format("it has {} entries, more than the {} that a catalogue may have", entries->size(), kMostEntries));
  }
  try {
    AssetDataJson catalogue;
    for (const nlohmann::json& entry : *entries) {
      // A missing field takes its default, but a field of the wrong type, or an entry that is no
      // object, throws and fails the whole catalogue.
      catalogue.assetURLs.push_back({engine::TruncateToInt(entry.value("assetVersion", 0.0)),
                                     entry.value("assetName", ""), entry.value("assetLink", "")});
    }
    return catalogue;
  } catch (const nlohmann::json::type_error&) {
    // The library's type_error is not a std::runtime_error, so without this translation it would
    // slip past the catch in Decipher.
    throw std::runtime_error("an entry of it cannot be read");
  }
}

std::optional<AssetDataJson> AssetDataJson::Decipher(std::string_view text, const std::string& key) {
  try {
    return Read(text, key);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace services
