#pragma once

#include <map>

#include "core/Prelude.h"

namespace core {

// The combat stage's pool. The caller places and activates what it gets, and gives it back by deactivating it.
class ObjectPooling : public Component {
 public:
  static inline Ref<ObjectPooling> Instance;

  void OnCreate() override { KeepFirstInScene(Instance, this); }

  // An inactive instance of the template, or else a new copy.
  Object& GetObject(const Asset<Template>& key);

  // Forgets every instance, destroying none.
  void ClearPool() { _poolObjects.clear(); }

  // GetObject for the template at a resource path. Throws when there is none.
  static Object& Take(std::string_view path);

  // The same, giving the instance's component of that type.
  template <class T>
  static T& Take(std::string_view path) {
    return *Ref<T>(Take(path).Get<T>());
  }

  // An instance that is already placed and active: an effect or a marker.
  static Object& Show(std::string_view path, const Vec3& position);

 private:
  std::map<Asset<Template>, std::vector<Ref<Object>>> _poolObjects;
};

}  // namespace core
