// Packs the stages into the bundle "map" and writes it, with the enciphered catalogue, as a content host serves them.

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "engine/net/Bundle.h"
#include "engine/net/Zip.h"
#include "services/catalogue/AssetBundleUtils.h"
#include "services/catalogue/AssetDataJson.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr const char* kBundleName = "map";

// Under their resource paths, "Stages/...", so that a stage's `use` reads the same inside the bundle and outside.
zip::Files ReadStages(const fs::path& folder) {
  zip::Files files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".yaml") continue;
    const std::optional<std::string> text = ReadFile(entry.path());
    if (!text) throw std::runtime_error("cannot read " + entry.path().string());
    files["Stages/" + entry.path().lexically_relative(folder).generic_string()] = *text;
  }
  return files;
}

// Made once and kept, so that later builds can still read the catalogues that earlier ones stored.
std::string ReadOrMakeKey(const fs::path& file) {
  if (!fs::exists(file)) {
    ReplaceFile(file, crypto::ToBase64(crypto::SecretBytes(crypto::kAesKeyBytes)).substr(0, crypto::kAesKeyBytes));
  }
  std::string key = ReadFile(file).value_or("");
  if (key.ends_with('\n')) key.pop_back();
  if (key.size() != crypto::kAesKeyBytes) throw std::runtime_error(file.string() + " must hold 16 characters");
  return key;
}

// Seven digits of the digest fit an int.
int VersionOf(const std::string& bundle) {
  return std::stoi(AssetBundleUtils::GetHashFromBytes(bundle).substr(0, 7), nullptr, 16);
}

void Pack(const fs::path& stages, const fs::path& output, const fs::path& keyFile) {
  const std::string bundle = zip::Pack(ReadStages(stages));
  Bundle::FromBytes(bundle, kBundleName);  // what the game would refuse fails the build

  const AssetDataJson catalogue{{{VersionOf(bundle), kBundleName, kBundleName}}};
  const fs::path catalogueFile = output / AssetDataJson::kPath;
  fs::create_directories(catalogueFile.parent_path());
  ReplaceFile(catalogueFile.parent_path() / kBundleName, bundle);
  ReplaceFile(catalogueFile, catalogue.Encipher(ReadOrMakeKey(keyFile)));
}

}  // namespace

int main(int argc, char** argv) {
  fs::path stages, output, keyFile;
  CLI::App app("Packs Wickward's downloadable content.");
  app.add_option("--stages", stages, "The folder of stage files")->required();
  app.add_option("--out", output, "The folder to publish")->required();
  app.add_option("--key-file", keyFile, "Holds the catalogue's key; made when missing")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    Pack(stages, output, keyFile);
  } catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
    return 1;
  }
}
