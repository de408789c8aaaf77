#pragma once

#include <exception>
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class Object;
struct ComponentType;
template <class T>
class Schema;

// A behaviour on an Object. A subclass declares its fields and callable methods in
// `static void Describe(Schema<Subclass>&)` and is made known with Register (see content/Schema.h).
//
// Within a hook, components run by their registered order, then by creation. An exception that escapes a hook is
// logged with the object's path and the frame goes on. There is no hook for the end: use the destructor.
class Component : public Entity {
 public:
  // The whole tree's fields and references are read. Runs on inactive objects too; for checking and wiring content
  // (throw ContentError), not for play.
  virtual void OnBound() {}

  // Its object, active or not, was put under another parent (see Object::SetParent) or copied under one.
  virtual void OnNewParent(bool /*keptLocalPlace*/) {}

  virtual void OnCreate() {}      // once, when the object is first active
  virtual void OnEnable() {}      // whenever it starts running
  virtual void OnDisable() {}     // whenever it stops, except when its scene unloads
  virtual void OnFirstFrame() {}  // once, before its first OnFixedStep or OnFrame
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnContactEnter(Collider& /*other*/) {}
  virtual void OnContactStay(Collider& /*other*/) {}
  virtual void OnContactExit(Collider& /*other*/) {}

  Object& Owner() const { return *object_; }
  const ComponentType& Type() const { return *type_; }
  Vec3 Position() const;

  // The component's own switch: the field `enabled` of every type.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Enabled, on an active object: between OnEnable and OnDisable.
  bool IsRunning() const { return running_; }

  // Runs the routine up to its first wait. It ends when the object is deactivated or destroyed; on an inactive object
  // it does not start.
  RoutineHandle Start(Routine routine);

  // Calls `action` after that much game time, in a later frame at the soonest, as a routine of this component.
  RoutineHandle After(float seconds, std::function<void()> action);

  // Runs game code on this component's behalf, logging an exception in place of passing it on.
  template <class Code>
  void Guarded(Code&& code) {
    try {
      code();
    } catch (const std::exception& error) {
      Report(error);
    }
  }

 private:
  friend class Object;
  friend class World;

  void Report(const std::exception& error) const;

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t serial_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
};

// Gives `candidate` the role of `instance`, or destroys its object when a live component holds that role already.
// Returns whether it took the role.
template <class T>
bool KeepFirstInScene(Ref<T>& instance, T* candidate) {
  if (instance && instance != candidate) {
    candidate->Owner().Destroy();
    return false;
  }
  instance = candidate;
  return true;
}

// The same for a process-wide role: the component that takes it outlives scene changes.
template <class T>
bool KeepFirstForGood(Ref<T>& instance, T* candidate) {
  if (!KeepFirstInScene(instance, candidate)) return false;
  candidate->Owner().KeepAcrossScenes();
  return true;
}

}  // namespace engine
