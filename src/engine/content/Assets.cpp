#include "engine/content/Assets.h"

#include <fmt/format.h>

#include "engine/base/Files.h"

namespace engine {
namespace {

// A bundle from outside names resources too, and must not reach beyond the asset folders.
bool IsResourcePath(std::string_view path) {
  return !path.empty() && !path.starts_with('/') && path.find("..") == std::string_view::npos &&
         path.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> Assets::Locate(std::string_view path, std::string_view ending) const {
  if (!IsResourcePath(path)) return std::nullopt;
  for (const std::filesystem::path& folder : folders_) {
    std::filesystem::path file = folder / fmt::format("{}{}", path, ending);
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::string Assets::Bytes(std::string_view path, std::string_view ending) const {
  const auto file = Locate(path, ending);
  std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt;
  if (!bytes) throw ContentError(fmt::format("there is no asset {}{}", path, ending));
  return std::move(*bytes);
}

Value Assets::Document(const std::string& path) {
  {
    const std::scoped_lock lock(documentsMutex_);
    if (const auto found = documents_.find(path); found != documents_.end()) return found->second;
  }
  const Value document = Value::Parse(Bytes(path, ".yaml"), path + ".yaml");
  const std::scoped_lock lock(documentsMutex_);
  return documents_.emplace(path, document).first->second;
}

void Assets::ReadAhead(const std::string& path) { ReadAhead(Value::OfText(path)); }

void Assets::ReadAhead(const Value& document) {
  std::set<std::string> seen;
  ReadAhead(document, seen);
}

void Assets::ReadAhead(const Value& value, std::set<std::string>& seen) {
  if (value.IsList()) {
    for (const Value& item : value.Items()) ReadAhead(item, seen);
  } else if (value.IsMap()) {
    for (const auto& [key, item] : value.Entries()) ReadAhead(item, seen);
  } else if (value.IsText() && value.Text().find('/') != std::string::npos && seen.insert(value.Text()).second &&
             Locate(value.Text(), ".yaml")) {
    try {
      ReadAhead(Document(value.Text()), seen);
    } catch (const ContentError&) {
      // Reported by the load that needs the file.
    }
  }
}

Asset<void> Assets::Cached(std::type_index type, const std::string& path, Asset<void> (*load)(const std::string&)) {
  const std::pair key(type, path);
  if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
  return loaded_.emplace(key, load(path)).first->second;
}

std::string Assets::PathOf(const void* asset) const {
  for (const auto& [key, loaded] : loaded_) {
    if (loaded.get() == asset) return key.second;
  }
  return {};
}

}  // namespace engine
