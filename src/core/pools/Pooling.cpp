/*
 * Keeps idle objects in one bucket for each template name. Spawn creates the bucket, so
 * ReturnToPool accepts only objects whose template has been through Spawn.
 */
#include "core/pools/Pooling.h"

namespace core {

Object& Pooling::Spawn(const Template& objectToSpawn, const Vec3& spawnPosition, const Quat& spawnRotation) {
  PoolObject* bucket = instance->FindBucket(objectToSpawn.Name());
  if (!bucket) bucket = &instance->ObjectPools.emplace_back(PoolObject{objectToSpawn.Name()});
  // Drops references to objects destroyed while idle, so the front one can be used.
  std::erase(bucket->InactiveObject, nullptr);
  if (bucket->InactiveObject.empty()) return objectToSpawn.CopyAt(spawnPosition, spawnRotation);

  Object& object = *bucket->InactiveObject.front();
  bucket->InactiveObject.pop_front();
  object.SetPosition(spawnPosition);
  object.SetRotation(spawnRotation);
  object.SetActive(true);
  return object;
}

void Pooling::ReturnToPool(Object& obj) {
  std::string_view name = obj.name;
  // A copy carries its template's name plus this suffix, so the object must keep its name to find
  // its bucket. The min keeps a short name from being cut past its start.
  name.remove_suffix(std::min(name.size(), Template::kCopySuffix.size()));
  PoolObject* bucket = instance->FindBucket(name);
  if (!bucket) {
    Log::Error("Error");  // meant: the whole of the line, as it has always been; the object stays active
    return;
  }
  bucket->InactiveObject.emplace_back(&obj);
  obj.SetActive(false);
}

PoolObject* Pooling::FindBucket(std::string_view name) {
  const auto bucket = std::ranges::find(ObjectPools, name, &PoolObject::ObjectType);
  return bucket == ObjectPools.end() ? nullptr : &*bucket;
}

}  // namespace core
