#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

// Anything that a Ref can point at. Main thread only.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

 private:
  template <class T>
  friend class Ref;

  // A slot's generation rises when its entity goes, which is how every Ref to it learns of that.
  static inline std::vector<std::uint32_t> generations_;
  static inline std::vector<std::uint32_t> freeSlots_;

  std::uint32_t slot_;
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// A handle that reads as null once its target is gone. Going through a null one throws, so the mistake is logged
// with the object's path where a bare pointer would have crashed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Entity*>(target)->slot_;
    generation_ = Entity::generations_[slot_];
  }
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return target_ && Entity::generations_[slot_] == generation_ ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowNullRef(typeid(T*));
    return target;
  }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
