/*
 * Builds the paths of the services' files and decides which names a download may take. PathOf and
 * BundlePath only join and check nothing, so a name from outside has to pass IsFreeName first.
 */
#include "services/DataFiles.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/Prelude.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"

namespace services {

namespace DataFiles {
namespace {

constexpr std::size_t kLongestName = 128;

bool IsPlain(std::string_view name) {
  const auto allowed = [](unsigned char c) { return c >= ' ' && c != 127 && c != '/' && c != '\\' && c != ':'; };
  // Barring a leading dot also rules out "." and "..", which would lead out of the folder.
  return !name.empty() && name.size() <= kLongestName && name.front() != '.' && std::ranges::all_of(name, allowed);
}

}  // namespace

std::filesystem::path PathOf(std::string_view name) { return engine::Engine::Current().Config().dataFolder / name; }

std::filesystem::path BundlePath(std::string_view name) { return PathOf(kBundles) / name; }

bool IsFreeName(std::string_view name) {
  std::string folded(name);  // some file systems ignore case
  std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return std::tolower(c); });
  // The dot covers files derived from an own one: "Feedback.txt.old" folds to "feedback.txt.old"
  // and is refused, while "feedback.txt2" is not.
  const auto isOwn = [&](std::string_view own) { return folded == own || folded.starts_with(std::string(own) + '.'); };
  return IsPlain(name) && !folded.ends_with(".tmp") && !engine::Preferences::OwnsFile(folded) &&
         std::ranges::none_of(std::array{kCatalogue, kAnalytics, kAttribution, kFeedback}, isOwn);
}

}  // namespace DataFiles

}  // namespace services
