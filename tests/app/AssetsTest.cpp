/*
 * Loads every YAML resource under the program's assets and builds those that are scenes, prefabs
 * or stages, reporting each ContentError against its path and going on to the next.
 */
#include <set>

#include "engine/base/Files.h"
#include "engine/render/ModelData.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

// Every resource path of that ending, in a fixed order.
std::set<std::string> ResourcePaths(const std::string& ending) {
  const fs::path root = fs::canonical(ProgramFolder() / "assets");
  std::set<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    // The result is the name that assets are loaded by: "Prefabs/MapUnit/Map 1.yaml" below the
    // root becomes "Prefabs/MapUnit/Map 1".
    if (entry.path().extension() == ending) paths.insert(entry.path().lexically_relative(root).replace_extension());
  }
  return paths;
}

// Under Scenes/ the depth decides: "Scenes/A" has one slash and is whole, "Scenes/A/B" has two and
// is a fragment.
bool IsFragment(const std::string& path) {
  return fs::path(path).filename().string().starts_with('_') ||
         (path.starts_with("Scenes/") && std::ranges::count(path, '/') > 1);
}

using AllAssets = GameTest;

// Clips, controllers and fragments are checked through the templates that use them.
TEST_F(AllAssets, Load) {
  Launch();
  const std::set<std::string> paths = ResourcePaths(".yaml");
  // Without a known path to find, an empty set would pass with nothing checked.
  ASSERT_TRUE(paths.contains("Prefabs/MapUnit/Map 1"));
  for (const std::string& path : paths) {
    try {
      // Comes before the skip, so that a fragment's document is requested too.
      Use<Assets>().Document(path);
      if (IsFragment(path)) continue;
      if (path.starts_with("Models/")) LoadAsset<ModelData>(path);
      if (path.starts_with("Scenes/") || path.starts_with("Prefabs/") || path.starts_with("Stages/")) {
        LoadAsset<Template>(path)->Build();
      }
    } catch (const ContentError& error) {
      ADD_FAILURE() << path << ": " << error.what();
    }
  }
}

}  // namespace
