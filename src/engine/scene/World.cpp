/*
 * Keeps the tree of objects under a hidden root and calls component hooks, ordered by type and
 * then by serial. Reconcile applies a change of activation: creation first, then enabling or
 * disabling. A component switched on for the first time waits for RunFirstFrames and gets
 * per-frame hooks only after that. Condemned objects stay in the tree until DestroyCondemned. The
 * waiting and calling lists hold Refs, and dead ones must be dropped before RunsBefore compares
 * them.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/content/ComponentType.h"

namespace engine {
namespace {

void DropDead(std::vector<Ref<Component>>& components) {
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

}  // namespace

World::World() {
  current_ = this;
  root_ = std::make_unique<Object>("");
  root_->active_ = true;
  root_->isWorldRoot_ = true;
}

World::~World() {
  // The list is emptied before the children die, so their destructors meet an empty list, a live
  // root and a current world.
  std::exchange(root_->children_, {}).clear();
  root_.reset();
  current_ = nullptr;
}

Object& World::Create(std::string name, Object* parent) {
  Object& object = (parent ? *parent : *root_).Adopt(std::make_unique<Object>(std::move(name)));
  object.RefreshActivation();
  return object;
}

void World::CountObject(int change) {
  objectCount_ += change;
  if (change > 0) ++objectsEverCreated_;
}

bool World::RunsBefore(const Component* a, const Component* b) {
  return std::pair(a->type_->order, a->serial_) < std::pair(b->type_->order, b->serial_);
}

void World::Reconcile(std::vector<Component*>& affected) {
  std::ranges::sort(affected, RunsBefore);
  // A hook may switch other objects, or its own, so each step looks at the state as it is by then.
  for (Component* component : affected) RunCreation(*component);
  // A second pass, so that OnEnable of one component can rely on OnCreate of the other active ones
  // affected.
  for (Component* component : affected) UpdateRunning(*component);
}

void World::RunCreation(Component& component) {
  const Object& object = component.Owner();
  // An object that is not yet active gets no OnCreate; its components come by here again when it
  // is activated.
  if (component.created_ || !object.active_ || object.doomed_) return;
  // Set before the hook, so that a change of activation made inside OnCreate does not create the
  // component twice.
  component.created_ = true;
  if (component.type_->hasFrame) frameList_.joining.emplace_back(&component);
  if (component.type_->hasFixedStep) fixedStepList_.joining.emplace_back(&component);
  component.Guarded([&] { component.OnCreate(); });
}

void World::UpdateRunning(Component& component) {
  const Object& object = component.Owner();
  const bool running = component.created_ && component.enabled_ && object.active_;
  // A doomed object can still be switched off, but no longer on.
  if (running == component.running_ || (running && object.doomed_)) return;
  component.running_ = running;
  // Switching off and on before the first frame adds a second entry, which RunFirstFrames skips by
  // started_.
  if (running && !component.started_) awaitingFirstFrame_.emplace_back(&component);
  component.Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::RunFirstFrames() {
  // A first frame may switch on more components; these get theirs in a further round of the same
  // call.
  while (!awaitingFirstFrame_.empty()) {
    std::vector<Ref<Component>> batch = std::exchange(awaitingFirstFrame_, {});
    DropDead(batch);
    std::ranges::sort(batch, RunsBefore);
    for (Component* component : batch) {
      // One that is not running loses its entry here, and UpdateRunning adds it again when it is
      // next switched on.
      if (component->started_ || !component->running_ || component->Owner().doomed_) continue;
      component->started_ = true;
      component->Guarded([&] { component->OnFirstFrame(); });
    }
  }
}

void World::Call(CallList& list, void (Component::*hook)()) {
  DropDead(list.components);
  DropDead(list.joining);
  for (const Ref<Component>& component : list.joining) {
    // Inserting at the upper bound keeps the list sorted without a full sort: order 0, serial 9
    // lands between (0, 5) and (1, 2).
    list.components.insert(std::ranges::upper_bound(list.components, component, RunsBefore), component);
  }
  list.joining.clear();

  for (Component* component : list.components) {
    if (!component->running_ || !component->started_ || component->Owner().doomed_) continue;
    component->Guarded([&] { (component->*hook)(); });
  }
}

void World::AnnouncePause(bool paused) {
  std::vector<Component*> all = root_->GetAllBelow<Component>();
  std::ranges::sort(all, RunsBefore);
  for (Component* component : all) {
    if (component->running_ && component->started_) component->Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void World::DestroyCondemned() {
  // Hooks run on the way may condemn further objects, which the next round takes.
  while (!condemned_.empty()) {
    const std::vector<Ref<Object>> batch = std::exchange(condemned_, {});
    for (Object* object : batch) {
      if (object) object->SetActive(false);
    }
    // Each Ref is tested again, since an object may have gone along with a condemned ancestor.
    for (const Ref<Object>& object : batch) {
      if (object) object->Detach();
    }
  }
}

void World::ReplaceScene(std::unique_ptr<Object> scene) {
  for (std::unique_ptr<Object>& object : std::exchange(root_->children_, {})) {
    // Objects that are not kept remain in the temporary list and die with it after the loop, when
    // the kept ones are already back under the root.
    if (object->kept_) root_->children_.push_back(std::move(object));
  }
  std::vector<Component*> affected;
  for (std::unique_ptr<Object>& object : std::exchange(scene->children_, {})) {
    root_->Adopt(std::move(object)).SpreadActivation(affected);
  }
  // Done once for all the new objects, so that the calling order holds across the whole scene and
  // not just within each top-level object.
  Reconcile(affected);
  DestroyCondemned();
}

}  // namespace engine
