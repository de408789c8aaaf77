#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/physics/CollisionWorld.h"

namespace engine {

// Remembers which colliders touch, and tells their objects.
class Contacts {
 public:
  void Step(CollisionWorld& world, const PhysicsSettings& settings);
  void EndThoseOf(const ColliderProxy& collider);

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // the colliders' serials, the lower first

  struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
  };

  // Lives within one step, during which nothing is destroyed.
  struct Touching {
    Key key;
    float fraction = 0;  // of the step at which they met
    const ColliderProxy* a = nullptr;
    const ColliderProxy* b = nullptr;
    unsigned activations = 0;
  };

  static std::vector<Touching> Find(CollisionWorld& world, const PhysicsSettings& settings);
  template <class Ends>
  void EndIf(Ends ends);
  void Announce(const Touching& touching);
  void AnnounceExits();
  void Forget(const Key& key);

  std::map<Key, Contact> open_;
  std::unordered_map<std::uint64_t, std::vector<Key>> keysOf_;  // the open contacts of each serial, so that a collider
                                                                // switched off among many finds its own at once
  std::vector<Contact> ended_;
  bool announcing_ = false;  // exits wait meanwhile, so that nobody hears one before the enter
};

}  // namespace engine
