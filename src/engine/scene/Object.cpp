/*
 * Keeps the tree of objects, in which a parent owns its children and components and a child points
 * back at its parent. A change of activation first sets the flags of the whole branch, collecting
 * the components concerned, and then hands them to the world together. Places in the world are
 * worked out late: a change marks the object and what follows it as stale, and the next reading
 * computes the place, ancestors first.
 */
#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <stdexcept>

#include "engine/content/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Division that gives 0 on an axis scaled to nothing.
Vec3 Unscale(const Vec3& v, const Vec3& scale) {
  Vec3 result(0);
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) result[axis] = v[axis] / scale[axis];
  }
  return result;
}

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) { World::Current().CountObject(+1); }

Object::~Object() {
  // Emptied first, so that a destructor that looks around finds nothing half gone.
  std::exchange(children_, {}).clear();
  // After the children, whose destructors can thus still find this object's components.
  std::exchange(components_, {}).clear();
  World::Current().CountObject(-1);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

void Object::RefreshActivation() {
  std::vector<Component*> affected;
  SpreadActivation(affected);
  World::Current().Reconcile(affected);
}

// Sets the flags without running hooks, so that no hook sees a half-switched branch.
void Object::SpreadActivation(std::vector<Component*>& affected) {
  // An object without a parent counts as inactive.
  const bool active = activeSelf_ && parent_ && parent_->active_;
  // If this object's state stays the same, nothing below it can change either, so the branch is
  // skipped.
  if (active == active_) return;
  active_ = active;
  // Unlike the flag, the count still shows a deactivation after the object has been switched on
  // again.
  if (!active) ++deactivations_;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivation(affected);
}

void Object::Destroy() {
  if (doomed_) return;
  // Set before the recursion, so that a second call does not condemn the object twice.
  doomed_ = true;
  for (const auto& child : children_) child->Destroy();
  World::Current().Condemn(*this);
}

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept_ = true;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->MarkMoved();
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy this
// object; the caller owns it from here on.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::SetParent(Object* parent, bool keepLocalPlace) {
  Object& target = parent ? *parent : World::Current().Root();
  if (&target == parent_) return;
  // Checked before anything changes: under its own descendant, the branch would own itself and be
  // cut off from the world.
  for (const Object* above = &target; above; above = above->parent_) {
    if (above == this) throw std::logic_error("an object cannot be put under itself");
  }
  // A copy, taken while the old parent still counts.
  const WorldPlace before = Placed();
  target.Adopt(Detach());
  if (!keepLocalPlace && !ignoresParentPlace_) {
    SetPosition(before.matrix[3]);
    SetRotation(before.rotation);
    // A world scale of 2 under a parent scaled to 4 becomes a local 0.5.
    SetLocalScale(Unscale(before.scale, target.WorldScale()));
  }
  for (const auto& component : components_) component->OnNewParent(keepLocalPlace);
  // Comes last, so that hooks caused by an inactive or active new parent find the object in its
  // final place.
  RefreshActivation();
}

void Object::MakeFirstSibling() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // The others keep their order: with C moved, A B C D becomes C A B D.
  std::rotate(siblings.begin(), place, place + 1);
}

void Object::MakeLastSibling() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::rotate(place, place + 1, siblings.end());
}

std::string Object::Path() const {
  if (!parent_) return name;
  // Counts equal names up to this object: the first "Row" stays plain, the third becomes "Row#3".
  // Renaming or reordering siblings therefore changes paths.
  int number = 1;
  for (const auto& sibling : parent_->children_) {
    if (sibling.get() == this) break;
    if (sibling->name == name) ++number;
  }
  const std::string own = number == 1 ? name : fmt::format("{}#{}", name, number);
  return Parent() ? parent_->Path() + "/" + own : own;
}

// "//Panel/Row#2" looks for the nearest Panel below and then for its second child named Row. An
// empty path gives this object, and a single leading slash is dropped, so it does not start at the
// top level. After "//" a "#2" is taken as part of the name.
Object* Object::Find(std::string_view path) {
  Object* found = this;
  while (found && !path.empty()) {
    const bool anyDepth = path.starts_with("//");
    path.remove_prefix(anyDepth ? 2 : path.starts_with('/') ? 1 : 0);
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(step.size());
    if (anyDepth) {
      found = found->FindDescendant(step);
    } else if (step == "..") {
      // From a top-level object this reaches the world's hidden root, so "../Other" finds another
      // top-level object.
      found = found->parent_;
    } else if (step != "." && !step.empty()) {
      found = found->FindChild(step);
    }
  }
  return found;
}

Object* Object::FindChild(std::string_view numberedName) const {
  int number = 1;
  const std::size_t mark = numberedName.rfind('#');
  // Without readable digits the number stays 1, so "Row#" means the same as "Row".
  if (mark != std::string_view::npos) std::from_chars(numberedName.begin() + mark + 1, numberedName.end(), number);
  for (const auto& child : children_) {
    // The number counts down on equal names only: for "Row#2" the first Row leaves 1 and the
    // second 0.
    if (child->name == numberedName.substr(0, mark) && --number == 0) return child.get();
  }
  return nullptr;
}

// Goes level by level, so a shallower match wins over a deeper one. The object itself is not
// considered.
Object* Object::FindDescendant(std::string_view wanted) const {
  for (std::deque<const Object*> open{this}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->children_) {
      if (child->name == wanted) return child.get();
      open.push_back(child.get());
    }
  }
  return nullptr;
}

Component& Object::Attach(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.create());
  // Filled in after construction, so a component's constructor cannot use Owner() or Type() yet.
  component.object_ = this;
  component.type_ = &type;
  component.serial_ = World::Current().NextSerial();
  return component;
}

Component& Object::AddComponent(const std::type_info& type) {
  Component& component = Attach(ComponentType::Of(type));
  // Before Reconcile, so that wiring is done when OnCreate and OnEnable run.
  component.OnBound();
  std::vector<Component*> affected{&component};
  World::Current().Reconcile(affected);
  return component;
}

void Object::SetLocalPosition(const Vec3& position) {
  if (localPosition_ == position) return;
  localPosition_ = position;
  MarkMoved();
}

void Object::SetLocalRotation(const Quat& rotation) {
  if (localRotation_ == rotation) return;
  localRotation_ = rotation;
  MarkMoved();
}

void Object::SetLocalScale(const Vec3& scale) {
  if (localScale_ == scale) return;
  localScale_ = scale;
  MarkMoved();
}

// Undoes ToWorld step by step: position, rotation, scale. For an unrotated object at x = 10 with
// scale 2, world x = 14 becomes 2.
Vec3 Object::ToLocal(const Vec3& worldPoint) const {
  return Unscale(glm::conjugate(Rotation()) * (worldPoint - Position()), WorldScale());
}

void Object::SetPosition(const Vec3& position) {
  SetLocalPosition(FollowsParent() ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
  // Normalized, so that rounding errors do not build up over many calls.
  SetLocalRotation(FollowsParent() ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

void Object::LookAt(const Vec3& point) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

void Object::SetLayer(int index) {
  layer = index;
  MarkMoved();
}

void Object::IgnoreParentPlace() {
  ignoresParentPlace_ = true;
  MarkMoved();
}

void Object::MarkMoved() {
  // Whatever lies below a stale object is stale already: placing an object places its ancestors first.
  if (moved_) return;
  moved_ = true;
  // Until the place is read again, further changes stop at the check above, so several moves in a
  // row announce themselves once.
  if (announcesMoves_) {
    for (const auto& component : components_) component->OnMoved();
  }
  for (const auto& child : children_) {
    if (!child->ignoresParentPlace_) child->MarkMoved();
  }
}

void Object::UpdateWorldPlace() const {
  place_.matrix = Compose(localPosition_, localRotation_, localScale_);
  place_.rotation = localRotation_;
  place_.scale = localScale_;
  if (FollowsParent()) {
    // Placed() refreshes a stale parent first, which keeps a fresh object from lying below a stale
    // one that it follows.
    const WorldPlace& above = parent_->Placed();
    place_.matrix = above.matrix * place_.matrix;
    place_.rotation = above.rotation * place_.rotation;
    place_.scale *= above.scale;
  }
  // Rises when the place is recomputed, not when it is marked, so several changes between two
  // readings may count as one.
  ++place_.version;
  moved_ = false;
}

}  // namespace engine
