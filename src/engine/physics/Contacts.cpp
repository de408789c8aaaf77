/*
 * Turns the candidate pairs of the CollisionWorld into enter, stay and exit calls on the
 * components of both objects. Each step finds what touches, ends the open contacts that are no
 * longer found, then announces the rest in the order in which they met. A hook may switch
 * colliders off and so end contacts in the middle of this; such exits gather in ended_ until both
 * sides have heard the current call. open_ and keysOf_ change together, so a key in one is in the
 * other under both serials.
 */
#include "engine/physics/Contacts.h"

namespace engine {
namespace {

using ContactHook = void (Component::*)(Collider&);

void Tell(Collider& own, ContactHook hook, Collider& other) {
  if (own.Owner().IsDoomed()) return;
  const auto& components = own.Owner().Components();
  // By index, since a hook may add a component.
  for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *components[i];
    if (component.IsEnabled() && component.Type().hearsContacts) component.Guarded([&] { (component.*hook)(other); });
  }
}

bool MakeContacts(const Collider& a, const Collider& b) {
  return (a.isTrigger || b.isTrigger) && &a.Owner() != &b.Owner();
}

// The pieces stand where the step ended, so a is set back by the relative motion and swept against
// a resting b. If a went 3 to the right and b 1 to the left, a starts 4 to the left and moves 4.
std::optional<float> FractionOfMeeting(const Piece& a, const Piece& b) {
  const Vec3 motion = a.proxy->Travel() - b.proxy->Travel();
  const Convex start = a.convex.Shifted(-motion);
  if (Touch(start, b.convex)) return 0.0f;
  const std::optional<Impact> impact = motion == Vec3(0) ? std::nullopt : Sweep(start, motion, b.convex);
  return impact ? std::optional(impact->fraction) : std::nullopt;
}

}  // namespace

// In the order of their keys.
std::vector<Contacts::Touching> Contacts::Find(CollisionWorld& world, const PhysicsSettings& settings) {
  std::vector<Touching> found;
  for (auto [a, b] : world.Pairs(settings)) {
    // Gives two colliders the same key whichever way round the tree reports their pieces.
    if (a->proxy->serial > b->proxy->serial) std::swap(a, b);
    if (!MakeContacts(*a->proxy->collider, *b->proxy->collider)) continue;
    if (const std::optional<float> fraction = FractionOfMeeting(*a, *b)) {
      found.push_back({{a->proxy->serial, b->proxy->serial},
                       *fraction,
                       a->proxy,
                       b->proxy,
                       a->proxy->activations + b->proxy->activations});
    }
  }
  // The earliest meeting comes first within a key, and that is the one unique() keeps: pieces that
  // meet at 0.6 and 0.3 leave 0.3.
  std::ranges::sort(found, {}, [](const Touching& touching) { return std::pair(touching.key, touching.fraction); });
  found.erase(std::ranges::unique(found, {}, &Touching::key).begin(), found.end());
  return found;
}

template <class Ends>
void Contacts::EndIf(Ends ends) {
  for (auto entry = open_.begin(); entry != open_.end();) {
    if (ends(entry->first, entry->second)) {
      ended_.push_back(entry->second);
      Forget(entry->first);
      entry = open_.erase(entry);
    } else {
      ++entry;
    }
  }
  // Waits for the end of the loop, since a hook may erase from open_ and spoil the iterator.
  AnnounceExits();
}

void Contacts::Step(CollisionWorld& world, const PhysicsSettings& settings) {
  std::vector<Touching> found = Find(world, settings);
  // Only after Find, which still needs the travel of this step.
  world.RestartSweeps();
  EndIf([&](const Key& key, const Contact&) { return !std::ranges::binary_search(found, key, {}, &Touching::key); });
  // The search above needs key order, so this sort must come after it. Being stable, it leaves
  // contacts of equal fraction in key order.
  std::ranges::stable_sort(found, {}, &Touching::fraction);
  for (const Touching& touching : found) Announce(touching);
}

void Contacts::EndThoseOf(const ColliderProxy& collider) {
  if (const auto found = keysOf_.find(collider.serial); found != keysOf_.end()) {
    // A copy, because Forget shrinks the list and drops it when it is empty.
    std::vector<Key> keys = found->second;
    std::ranges::sort(keys);  // as open_ holds them
    for (const Key& key : keys) {
      const auto entry = open_.find(key);
      ended_.push_back(entry->second);
      Forget(key);
      open_.erase(entry);
    }
  }
  AnnounceExits();
}

void Contacts::Forget(const Key& key) {
  for (const std::uint64_t serial : {key.first, key.second}) {
    const auto found = keysOf_.find(serial);
    std::erase(found->second, key);
    if (found->second.empty()) keysOf_.erase(found);
  }
}

void Contacts::Announce(const Touching& touching) {
  Collider& a = *touching.a->collider;
  Collider& b = *touching.b->collider;
  // An earlier contact of this step may have switched one off, or a pool may have sent it out again since.
  const bool reused = touching.activations != touching.a->activations + touching.b->activations;
  if (!a.IsRunning() || !b.IsRunning() || reused || a.Owner().IsDoomed() || b.Owner().IsDoomed()) return;

  const bool isNew = open_.try_emplace(touching.key, Contact{&a, &b}).second;
  if (isNew) {
    keysOf_[touching.key.first].push_back(touching.key);
    keysOf_[touching.key.second].push_back(touching.key);
  }
  const ContactHook hook = isNew ? &Component::OnContactEnter : &Component::OnContactStay;
  announcing_ = true;
  Tell(a, hook, b);
  Tell(b, hook, a);
  announcing_ = false;
  AnnounceExits();
}

void Contacts::AnnounceExits() {
  if (announcing_) return;
  // Taken out first, so that a hook that ends more contacts fills a fresh list and does not
  // disturb this loop.
  for (const Contact& contact : std::exchange(ended_, {})) {
    if (!contact.a || !contact.b) continue;  // gone with its scene
    Tell(*contact.a, &Component::OnContactExit, *contact.b);
    Tell(*contact.b, &Component::OnContactExit, *contact.a);
  }
}

}  // namespace engine
