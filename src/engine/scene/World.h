#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// Every live object, and the calling of their components' hooks.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current() { return *current_; }

  // The hidden parent of the top-level objects; Root().Find(path) undoes Object::Path.
  Object& Root() const { return *root_; }

  // An active object with no components.
  Object& Create(std::string name, Object* parent = nullptr);

  int ObjectCount() const { return objectCount_; }
  std::uint64_t ObjectsEverCreated() const { return objectsEverCreated_; }

 private:
  friend class Component;
  friend class Engine;
  friend class Object;
  friend class Scenes;
  friend class Template;

  // The components that have one per-frame hook, in calling order.
  struct CallList {
    std::vector<Ref<Component>> components;
    std::vector<Ref<Component>> joining;  // kept apart, since they may be created while the list is being walked
  };

  static bool RunsBefore(const Component* a, const Component* b);
  static void Call(CallList& list, void (Component::*hook)());

  // Calls whichever of OnCreate, OnEnable and OnDisable a change of activation has made due.
  void Reconcile(std::vector<Component*>& affected);
  void RunCreation(Component& component);
  void UpdateRunning(Component& component);

  void RunFirstFrames();
  void RunFixedStep() { Call(fixedStepList_, &Component::OnFixedStep); }
  void RunFrame() { Call(frameList_, &Component::OnFrame); }
  void AnnouncePause(bool paused);

  void Condemn(Object& object) { condemned_.emplace_back(&object); }
  void DestroyCondemned();

  // Drops every top-level object that is not kept and puts the children of `scene` in their place.
  void ReplaceScene(std::unique_ptr<Object> scene);

  std::uint64_t NextSerial() { return ++lastSerial_; }
  void CountObject(int change);

  static inline World* current_ = nullptr;

  std::unique_ptr<Object> root_;
  CallList frameList_;
  CallList fixedStepList_;
  std::vector<Ref<Component>> awaitingFirstFrame_;
  std::vector<Ref<Object>> condemned_;
  std::uint64_t lastSerial_ = 0;
  std::uint64_t objectsEverCreated_ = 0;
  int objectCount_ = 0;
};

// The first T on an active object anywhere in the scene. It walks the whole scene: not for every frame.
template <class T>
T* FindInScene() {
  return World::Current().Root().GetBelow<T>();
}

}  // namespace engine
