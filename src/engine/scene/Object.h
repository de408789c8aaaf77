#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// A node of the scene: a name, a place, components and children. Made by Scenes or Template.
class Object final : public Entity {
 public:
  explicit Object(std::string objectName);
  ~Object() override;

  std::string name;
  std::string tag;
  int layer = 0;  // index into the project's layers; set it through SetLayer once the object is in play

  // Its colliders read the layer when they are switched on or move: this makes them read it again.
  void SetLayer(int index);

  // --- Activation and lifetime ---

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActive() const { return active_; }  // itself and every ancestor

  // Takes effect at the end of the frame; until then the object gets no further hooks.
  void Destroy();
  bool IsDoomed() const { return doomed_; }

  // The object moves to the top level and outlives scene changes.
  void KeepAcrossScenes();

  // --- Hierarchy ---

  Object* Parent() const { return parent_ && !parent_->isWorldRoot_ ? parent_ : nullptr; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object& Child(std::size_t index) const { return *children_.at(index); }

  // A null parent means the top level. The object keeps its place in the world unless told to keep its local one.
  void SetParent(Object* parent, bool keepLocalPlace = false);
  void MakeFirstSibling();
  void MakeLastSibling();

  // "Canvas/Panel/Row#2": unique in the scene, since equal siblings are numbered.
  std::string Path() const;

  // Follows a path from here: names, "." and "..", and "//Name" for the nearest descendant of that name.
  Object* Find(std::string_view path);

  // --- Components ---

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The first component that is a T (a class or an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  // Every T on this object and below, in hierarchy order; switched-off branches are left out unless asked for.
  template <class T>
  std::vector<T*> GetAllBelow(bool includeInactive = false) const {
    std::vector<T*> all;
    CollectBelow(all, includeInactive);
    return all;
  }

  template <class T>
  T* GetBelow(bool includeInactive = false) const {
    const std::vector<T*> all = GetAllBelow<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // Adds a component of a registered type; on an active object its OnCreate and OnEnable run before this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(AddComponent(typeid(T)));
  }

  // --- Place, relative to the parent ---

  const Vec3& LocalPosition() const { return localPosition_; }
  const Quat& LocalRotation() const { return localRotation_; }
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // --- Place in the world ---

  const Mat4& WorldMatrix() const { return Placed().matrix; }
  Vec3 Position() const { return Placed().matrix[3]; }
  Quat Rotation() const { return Placed().rotation; }
  Vec3 WorldScale() const { return Placed().scale; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(const Vec3& worldPoint) const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void LookAt(const Vec3& point);  // a point where the object stands changes nothing

  // From now on its local place is its place in the world, wherever its parent goes.
  void IgnoreParentPlace();

  // Differs from its last reading whenever the place in the world may have changed.
  std::uint32_t PlaceVersion() const { return Placed().version; }

  // From now on its components get OnMoved.
  void AnnounceMoves() { announcesMoves_ = true; }

 private:
  friend class Component;
  friend class RoutineRunner;
  friend class Template;
  friend class World;

  struct WorldPlace {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::uint32_t version = 0;
  };

  const WorldPlace& Placed() const {
    if (moved_) UpdateWorldPlace();
    return place_;
  }
  bool FollowsParent() const { return Parent() && !ignoresParentPlace_; }
  void UpdateWorldPlace() const;
  void MarkMoved();

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Object* FindChild(std::string_view numberedName) const;
  Object* FindDescendant(std::string_view wanted) const;

  Component& AddComponent(const std::type_info& type);
  Component& Attach(const ComponentType& type);
  void RefreshActivation();
  void SpreadActivation(std::vector<Component*>& affected);

  template <class T>
  void CollectBelow(std::vector<T*>& all, bool includeInactive) const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : children_) {
      if (includeInactive || child->activeSelf_) child->CollectBelow(all, includeInactive);
    }
  }

  Object* parent_ = nullptr;  // the world's hidden root for a top-level object
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable WorldPlace place_;
  mutable bool moved_ = true;
  bool ignoresParentPlace_ = false;
  bool announcesMoves_ = false;

  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool kept_ = false;
  bool isWorldRoot_ = false;
  std::uint32_t deactivations_ = 0;
};

}  // namespace engine
