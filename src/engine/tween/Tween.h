#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

// Names a running tween, to refine or cancel it; harmless once that has ended.
class Tween {
 public:
  enum class Loop { Once, Restart, BackAndForth };

  Tween() = default;
  explicit Tween(std::uint64_t id) : id_(id) {}

  Tween With(Ease ease) const;  // linear unless set
  Tween Delay(float seconds) const;
  Tween Unscaled() const;  // runs while the time scale is 0
  Tween Forever(Loop loop) const;
  Tween Then(std::function<void()> onComplete) const;

  void Cancel() const;  // ends it where it is, without completing
  bool IsRunning() const;

 private:
  std::uint64_t id_ = 0;
};

// A tween goes on while its owner is inactive and ends silently once the owner or the target is destroyed, so its
// callbacks may capture the owner's `this`. It starts from wherever the target is when its delay is over, and its last
// update carries exactly the end value.
namespace tween {

// The root of all the others: `step` gets the eased fraction.
Tween Run(Component* owner, Entity* target, float seconds, std::function<void(float)> step);

// Drives whatever `get` and `set` reach on `target`.
template <class V, class Get, class Set>
Tween Drive(Component* owner, Entity* target, const V& to, float seconds, Get get, Set set) {
  return Run(owner, target, seconds, [to, get, set, from = to, begun = false](float t) mutable {
    if (!std::exchange(begun, true)) from = get();
    set(t == 1 ? to : V(from + (to - from) * t));
  });
}

// Drives a data member of a component: tween::Member(this, group, &CanvasGroup::alpha, 0, 0.5f).
template <class Target, class Class, class V>
Tween Member(Component* owner, const Target& target, V Class::*member, const std::type_identity_t<V>& to,
             float seconds) {
  Class* raw = &*target;
  return Drive(
      owner, raw, to, seconds, [raw, member] { return raw->*member; },
      [raw, member](const V& value) { raw->*member = value; });
}

Tween Number(Component* owner, float from, float to, float seconds, std::function<void(float)> onUpdate);

Tween Move(Component* owner, Object& target, const Vec3& position, float seconds);
Tween MoveY(Component* owner, Object& target, float height, float seconds);
Tween MoveLocal(Component* owner, Object& target, const Vec3& position, float seconds);
Tween MoveLocalY(Component* owner, Object& target, float height, float seconds);

// One arc to `position` that rises `height` above the straight line.
Tween Jump(Component* owner, Object& target, const Vec3& position, float height, float seconds);

Tween Scale(Component* owner, Object& target, const Vec3& scale, float seconds);
inline Tween Scale(Component* owner, Object& target, float scale, float seconds) {
  return Scale(owner, target, Vec3(scale), seconds);
}

Tween Rotate(Component* owner, Object& target, const Quat& rotation, float seconds);
Tween LookAt(Component* owner, Object& target, const Vec3& point, float seconds);

// Turns by any angle, a whole turn or more included, about one of the target's own axes.
Tween Spin(Component* owner, Object& target, const Vec3& axis, float degrees, float seconds);

// Cancels every tween whose target this is.
void CancelAll(const Entity& target);

}  // namespace tween
}  // namespace engine
