/*
 * Finds a template by path and hands out an inactive instance of it, or a new copy when there is
 * none. Being active is the only mark of use, so a caller that asks again before activating the
 * first may get the same object twice.
 */
#include "core/pools/ObjectPooling.h"

#include "core/pools/ResourcesManager.h"

namespace core {

Object& ObjectPooling::GetObject(const Asset<Template>& key) {
  for (Object* instance : _poolObjects[key]) {
    if (instance && !instance->IsActiveSelf()) return *instance;
  }
  Object& copy = key->Copy();
  _poolObjects[key].emplace_back(&copy);
  return copy;
}

Object& ObjectPooling::Take(std::string_view path) {
  const Asset<Template> found = ResourcesManager::Instance->Load<Template>(path);
  if (!found) throw ContentError(fmt::format("there is no template {}", path));
  return Instance->GetObject(found);
}

Object& ObjectPooling::Show(std::string_view path, const Vec3& position) {
  Object& object = Take(path);
  object.SetPosition(position);
  object.SetActive(true);
  return object;
}

}  // namespace core
