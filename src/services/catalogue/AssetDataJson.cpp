#include "services/catalogue/AssetDataJson.h"

#include "engine/base/Numbers.h"
#include "services/Json.h"
#include "services/catalogue/StringEncryption.h"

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

std::optional<AssetDataJson> AssetDataJson::Decipher(std::string_view text, const std::string& key) {
  const auto json = ParseJsonObject(StringEncryption(key).Decrypt(text).value_or(""));
  if (!json || !json->contains("assetURLs")) return std::nullopt;
  const nlohmann::json& entries = json->at("assetURLs");
  if (!entries.is_array() || entries.size() > kMostEntries) return std::nullopt;
  try {
    AssetDataJson catalogue;
    for (const nlohmann::json& entry : entries) {
      catalogue.assetURLs.push_back({engine::TruncateToInt(entry.value("assetVersion", 0.0)),
                                     entry.value("assetName", ""), entry.value("assetLink", "")});
    }
    return catalogue;
  } catch (const nlohmann::json::type_error&) {
    return std::nullopt;
  }
}
