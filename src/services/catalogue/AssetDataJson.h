#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/content/Schema.h"

namespace services {

struct AssetURL {
  int assetVersion = 0;   // only there to make the catalogue's text change with the file
  std::string assetName;  // the file's name in the data folder
  std::string assetLink;  // may be relative to the catalogue

  static void Describe(engine::Schema<AssetURL>& schema);
  bool operator==(const AssetURL&) const = default;
};

// The catalogue of downloadable files.
struct AssetDataJson {
  static constexpr std::string_view kPath = "tolv/a/assetbundle_data";  // on the content host
  static constexpr std::size_t kMostEntries = 32;

  std::vector<AssetURL> assetURLs;

  const AssetURL* Find(const std::string& name) const;

  static void Describe(engine::Schema<AssetDataJson>& schema);

  std::string Encipher(const std::string& key) const;
  // Throws std::runtime_error, saying why the text is no catalogue.
  static AssetDataJson Read(std::string_view text, const std::string& key);
  static std::optional<AssetDataJson> Decipher(std::string_view text, const std::string& key);  // or nothing
};

}  // namespace services
