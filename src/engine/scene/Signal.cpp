/*
 * Binds a signal's listeners from content and calls them. Read turns each item into a closure over
 * SetActive or a component's method, and rejects unknown methods and wrong arguments while
 * loading, so Emit has nothing left to look up.
 */
#include "engine/scene/Signal.h"

namespace engine {
namespace {

struct Call {
  Ref<Object> target;
  std::string call;
  Value with;

  static void Describe(Schema<Call>& schema) { FIELDS(schema, target, call, with); }
};

}  // namespace

void Signal::Emit() {
  // Listeners of dead owners stay in the list until the next Emit clears them out here.
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
  // A copy, since a listener may add others.
  for (const Listener& listener : std::vector(listeners_)) listener.call();
}

void Codec<Signal>::Read(const Value& value, const Binder& binder, Signal& signal) {
  for (const Value& item : value.AsList()) {
    Call bound{.target = binder.self};
    Codec<Call>::Read(item, binder, bound);
    if (bound.call == "SetActive") {
      signal.listeners_.push_back(
          {bound.target, [target = bound.target, active = bound.with.Bool()] { target->SetActive(active); }});
      continue;
    }
    const BoundMethod method = FindMethod(*bound.target, bound.call);
    if (!method.component) item.Fail(fmt::format("{} has no method {}", bound.target->Path(), bound.call));
    // Equal flags mean a mismatch: true and true is a method that lacks its argument, false and
    // false is a value given to a method that takes none.
    if (method.method->takesArgument == bound.with.IsNull()) item.Fail("wrong arguments for " + bound.call);
    if (const auto check = method.method->checkArgument) {
      binder.Later([check, method, argument = bound.with] { check(*method.component, argument); });
    }
    signal.listeners_.push_back({method.component, [method, argument = bound.with] { method.Call(argument); }});
  }
}

Value Codec<Signal>::Dump(const Signal& signal) {
  // The closures cannot be turned back into content, so a dump shows just how many there are.
  return Value::OfNumber(static_cast<double>(signal.listeners_.size()));
}

}  // namespace engine
