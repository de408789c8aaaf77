#pragma once

#include <filesystem>
#include <string_view>

#include "core/Prelude.h"

namespace services {

// The services' files in the data folder.
namespace DataFiles {

inline constexpr std::string_view kCatalogue = "assetbundle_data";
inline constexpr std::string_view kAnalytics = "analytics.jsonl";
inline constexpr std::string_view kAttribution = "attribution.jsonl";
inline constexpr std::string_view kFeedback = "feedback.txt";

inline constexpr std::string_view kBundles = "bundles";  // the folder of downloads, which holds nothing else

std::filesystem::path PathOf(std::string_view name);
std::filesystem::path BundlePath(std::string_view name);

// Whether a download may take this name: a plain file name, and none that the game keeps or writes through.
bool IsFreeName(std::string_view name);

}  // namespace DataFiles

}  // namespace services
