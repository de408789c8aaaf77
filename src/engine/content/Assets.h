#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/Value.h"
#include "engine/scene/System.h"

namespace engine {

// Something loaded once and shared: a template, a model, a picture, a sound. See LoadAsset in Schema.h.
template <class T>
using Asset = std::shared_ptr<const T>;

// The game's files. A resource path is a file path below an asset folder, less its ending.
class Assets : public System {
 public:
  explicit Assets(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  // These four may be called from any thread.
  std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view ending) const;
  std::string Bytes(std::string_view path, std::string_view ending) const;  // throws ContentError
  Value Document(const std::string& path);                                  // the YAML file, parsed once; likewise

  // Parses the document and all that it names, on a few threads, so that loading them later takes no time; and makes
  // the assets that ReadAheadAlso names. Faults wait for that load.
  void ReadAhead(const std::string& path);
  void ReadAhead(const Value& document);

  // Lets ReadAhead make assets of that type too, from the files with that ending that a document names. `load` must be
  // safe on any thread. Called at start-up.
  void ReadAheadAlso(std::type_index type, std::string ending, Asset<void> (*load)(const std::string&));

  // The asset of that type and path, made by `load` the first time it is asked for.
  Asset<void> Cached(std::type_index type, const std::string& path, Asset<void> (*load)(const std::string&));

  // The path that an asset was loaded from; empty for one that was written in place.
  std::string PathOf(const void* asset) const;

 private:
  class Reader;
  using Key = std::pair<std::type_index, std::string>;

  bool IsMade(const Key& key) const;

  struct Maker {
    std::type_index type;
    std::string ending;
    Asset<void> (*load)(const std::string&);
  };

  std::vector<std::filesystem::path> folders_;
  std::vector<Maker> makers_;
  std::mutex documentsMutex_;
  std::map<std::string, Value> documents_;
  mutable std::mutex loadedMutex_;  // for the two below: a reader asks which are made already
  std::map<Key, Asset<void>> loaded_;
  std::map<Key, Asset<void>> madeAhead_;  // and not yet asked for
};

}  // namespace engine
