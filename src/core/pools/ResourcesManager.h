#pragma once

#include <any>
#include <map>

#include "core/Prelude.h"

namespace core {

// The combat stage's cache of resources by path.
class ResourcesManager : public Component {
 public:
  static inline Ref<ResourcesManager> Instance;

  void OnCreate() override { Instance = this; }

  // The asset at `path`, or null when there is none. For a component class it is that component of the template
  // there, to be read only. Asking for a path as another type than the first time throws std::bad_any_cast.
  template <class T>
  Asset<T> Load(std::string_view path) {
    auto entry = lstResources.find(path);
    if (entry == lstResources.end()) {
      entry = lstResources.emplace(path, Exists(path) ? std::any(Read<T>(std::string(path))) : std::any()).first;
    }
    return entry->second.has_value() ? std::any_cast<Asset<T>>(entry->second) : nullptr;
  }

 private:
  static bool Exists(std::string_view path) {
    return Use<Assets>().Locate(path, ".yaml") || Use<Assets>().Locate(path, ".png");
  }

  template <class T>
  static Asset<T> Read(const std::string& path) {
    if constexpr (std::derived_from<T, Component>) {
      const std::shared_ptr<Object> holder = LoadAsset<Template>(path)->Build();
      return Asset<T>(holder, holder->Get<T>());
    } else {
      return LoadAsset<T>(path);
    }
  }

  std::map<std::string, std::any, std::less<>> lstResources;
};

}  // namespace core
