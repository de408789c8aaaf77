/*
 * Builds the ready-made tweens and the handle that refines them. Each tween comes down to Run,
 * which gives the TweenRunner a step function; most go through Drive, while Jump, Rotate and Spin
 * have steps of their own because they do not follow a straight line between two values. Such a
 * step notes the start value at its first call. A handle holds just an id and looks its track up
 * anew for each refinement.
 */
#include "engine/tween/Tween.h"

#include <optional>

#include "engine/scene/Engine.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

// Does nothing if the track has ended, yet still returns a handle so that calls can be chained.
// Ids start at 1, so a default Tween, with id 0, finds no track.
template <class V>
Tween Refine(std::uint64_t id, V TweenRunner::Track::*setting, V value) {
  if (TweenRunner::Track* track = Use<TweenRunner>().Find(id)) track->*setting = std::move(value);
  return Tween(id);
}

Vec3 AtHeight(const Vec3& point, float height) { return {point.x, height, point.z}; }

}  // namespace

Tween Tween::With(Ease ease) const { return Refine(id_, &TweenRunner::Track::ease, ease); }
// A delay is negative elapsed time: Delay(2) sets -2, and steps begin once the sum reaches 0. On a
// tween under way it therefore starts the time over. The type is spelled out because the float
// argument and the double member would deduce differently.
Tween Tween::Delay(float seconds) const { return Refine<double>(id_, &TweenRunner::Track::elapsed, -seconds); }
Tween Tween::Unscaled() const { return Refine(id_, &TweenRunner::Track::unscaled, true); }
Tween Tween::Forever(Loop loop) const { return Refine(id_, &TweenRunner::Track::loop, loop); }

Tween Tween::Then(std::function<void()> onComplete) const {
  return Refine(id_, &TweenRunner::Track::onComplete, std::move(onComplete));
}

// Only marks the track, so a tween may cancel itself from its own step without destroying the
// function that is running.
void Tween::Cancel() const { Refine(id_, &TweenRunner::Track::ended, true); }
bool Tween::IsRunning() const { return Use<TweenRunner>().Find(id_) != nullptr; }

// The steps below hold their target by reference: the runner calls a step only while its Ref to the target is live.
namespace tween {

Tween Run(Component* owner, Entity* target, float seconds, std::function<void(float)> step) {
  return Use<TweenRunner>().Add(owner, target, seconds, std::move(step));
}

Tween Number(Component* owner, float from, float to, float seconds, std::function<void(float)> onUpdate) {
  // The owner doubles as the target, since there is no other object whose life matters.
  return Drive(
      owner, owner, to, seconds, [from] { return from; }, std::move(onUpdate));
}

Tween Move(Component* owner, Object& target, const Vec3& position, float seconds) {
  // With height 0 the arc vanishes and a jump is a straight move.
  return Jump(owner, target, position, 0, seconds);
}

Tween MoveY(Component* owner, Object& target, float height, float seconds) {
  // Only y is driven: x and z are read afresh at each step, so something else may move the object
  // sideways meanwhile.
  return Drive(
      owner, &target, height, seconds, [&target] { return target.Position().y; },
      [&target](float y) { target.SetPosition(AtHeight(target.Position(), y)); });
}

Tween MoveLocal(Component* owner, Object& target, const Vec3& position, float seconds) {
  return Drive(
      owner, &target, position, seconds, [&target] { return target.LocalPosition(); },
      [&target](const Vec3& at) { target.SetLocalPosition(at); });
}

Tween MoveLocalY(Component* owner, Object& target, float height, float seconds) {
  return Drive(
      owner, &target, height, seconds, [&target] { return target.LocalPosition().y; },
      [&target](float y) { target.SetLocalPosition(AtHeight(target.LocalPosition(), y)); });
}

Tween Jump(Component* owner, Object& target, const Vec3& position, float height, float seconds) {
  return Run(owner, &target, seconds, [&target, position, height, from = std::optional<Vec3>()](float t) mutable {
    if (!from) from = target.Position();
    // The factor 4t(1 - t) is 0 at both ends and 1 halfway. A height of 2 adds 1.5 at t = 0.25, 2
    // at 0.5 and nothing at 1.
    target.SetPosition(glm::mix(*from, position, t) + kUp * (4 * height * t * (1 - t)));
  });
}

Tween Scale(Component* owner, Object& target, const Vec3& scale, float seconds) {
  return Drive(
      owner, &target, scale, seconds, [&target] { return target.LocalScale(); },
      [&target](const Vec3& size) { target.SetLocalScale(size); });
}

Tween Rotate(Component* owner, Object& target, const Quat& rotation, float seconds) {
  return Run(owner, &target, seconds, [&target, rotation, from = std::optional<Quat>()](float t) mutable {
    if (!from) from = target.Rotation();
    // The end rotation is set directly, as Slerp may miss it by rounding.
    target.SetRotation(t == 1 ? rotation : Slerp(*from, rotation, t));
  });
}

Tween LookAt(Component* owner, Object& target, const Vec3& point, float seconds) {
  // Worked out when the tween is made, not at its first step: if the target moves during a delay,
  // the direction stays as it was.
  const Vec3 direction = Normalized(point - target.Position());
  // A zero direction, as from a point at the target's own position, has no rotation to offer, so
  // the present one is kept.
  return Rotate(owner, target, direction == Vec3(0) ? target.Rotation() : LookRotation(direction), seconds);
}

Tween Spin(Component* owner, Object& target, const Vec3& axis, float degrees, float seconds) {
  return Run(owner, &target, seconds, [&target, axis, degrees, from = std::optional<Quat>()](float t) mutable {
    if (!from) from = target.LocalRotation();
    // The angle is scaled, not the rotation, because a slerp between start and end would lose
    // whole turns: 720 degrees at t = 0.25 is a turn of 180. Multiplying on the right makes the
    // axis the target's own; it must have unit length.
    target.SetLocalRotation(*from * glm::angleAxis(glm::radians(degrees * t), axis));
  });
}

void CancelAll(const Entity& target) { Use<TweenRunner>().CancelAll(target); }

}  // namespace tween
}  // namespace engine
