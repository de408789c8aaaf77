#pragma once

#include <functional>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/scene/Component.h"

namespace engine {

// Something that happens, such as a click, and those who want to hear of it. As a field it is bound in content:
//
//   onClick: {target: /UIManager, call: ShowUIElement, with: BountyBoard}     (or a list of such)
//
// where `call` is a declared method of a component on `target`, or `SetActive` of that object itself.
class Signal {
 public:
  // The listener is called for as long as `owner` lives, so it may capture that owner's `this`.
  void Add(Component* owner, std::function<void()> listener) { listeners_.push_back({owner, std::move(listener)}); }
  void Clear() { listeners_.clear(); }
  void Emit();

 private:
  friend struct Codec<Signal>;

  struct Listener {
    Ref<Entity> owner;
    std::function<void()> call;
  };

  std::vector<Listener> listeners_;
};

template <>
struct Codec<Signal> {
  static void Read(const Value& value, const Binder& binder, Signal& signal);
  static Value Dump(const Signal& signal);
};

}  // namespace engine
