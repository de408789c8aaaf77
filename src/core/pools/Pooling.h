#pragma once

#include <deque>

#include "core/Prelude.h"

namespace core {

struct PoolObject {
  std::string ObjectType;                  // the template's name
  std::deque<Ref<Object>> InactiveObject;  // oldest first
};

// The home world's pool: it places and activates what it hands out, and takes it back by name.
class Pooling : public Component {
 public:
  static inline Ref<Pooling> instance;

  void OnCreate() override { KeepFirstInScene(instance, this); }

  static Object& Spawn(const Template& objectToSpawn, const Vec3& spawnPosition,
                       const Quat& spawnRotation = kNoRotation);
  static void ReturnToPool(Object& obj);

 private:
  PoolObject* FindBucket(std::string_view name);

  std::vector<PoolObject> ObjectPools;
};

}  // namespace core
