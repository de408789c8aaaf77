#include "services/catalogue/AssetDataJson.h"

#include <fmt/format.h>

#include "core/Prelude.h"
#include "engine/base/Numbers.h"
#include "services/Json.h"
#include "services/catalogue/StringEncryption.h"

namespace services {

void AssetURL::Describe(engine::Schema<AssetURL>& schema) { FIELDS(schema, assetVersion, assetName, assetLink); }

void AssetDataJson::Describe(engine::Schema<AssetDataJson>& schema) { FIELDS(schema, assetURLs); }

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

AssetDataJson AssetDataJson::Read(std::string_view text, const std::string& key) {
  const auto json = ParseJsonObject(StringEncryption(key).Decrypt(text).value_or(""));
  if (!json) throw std::runtime_error("it cannot be deciphered and read");
  const auto entries = json->find("assetURLs");
  if (entries == json->end() || !entries->is_array()) throw std::runtime_error("it has no list of entries");
  if (entries->size() > kMostEntries) {
    throw std::runtime_error(
        fmt::format("it has {} entries, more than the {} that a catalogue may have", entries->size(), kMostEntries));
  }
  try {
    AssetDataJson catalogue;
    for (const nlohmann::json& entry : *entries) {
      catalogue.assetURLs.push_back({engine::TruncateToInt(entry.value("assetVersion", 0.0)),
                                     entry.value("assetName", ""), entry.value("assetLink", "")});
    }
    return catalogue;
  } catch (const nlohmann::json::type_error&) {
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
