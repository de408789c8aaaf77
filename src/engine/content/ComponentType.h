#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Value.h"
#include "engine/scene/Component.h"

namespace engine {

struct ComponentPlan;
struct ObjectPlan;

// Where the references in a value start from: `self` for a plain path, `root` for one that begins with a slash.
struct Binder {
  Object* self = nullptr;
  Object* root = nullptr;
  std::vector<std::function<void()>>* afterwards = nullptr;  // checks that wait until every field is bound

  Object& Resolve(const Value& path) const;

  // Runs the check once the whole template is bound, or now if nothing binds one.
  void Later(std::function<void()> check) const;
};

// A declared field. `owner` is the Component* of a component, or the address of a record.
struct Field {
  std::string_view name;
  void (*read)(void* owner, const Value& value, const Binder& binder);  // null when it is only shown
  Value (*dump)(const void* owner);

  // Null unless it is a switch, a number, a vector or a colour: what a clip can key.
  void (*setNumbers)(void* owner, const Vec4& numbers);
  Vec4 (*getNumbers)(const void* owner);
};

// A declared method of no or one argument, which clips and buttons call by name.
struct Method {
  std::string_view name;
  bool takesArgument;
  void (*call)(Component& component, const Value& argument);

  // Null, or what the argument that content gives it must be. Fails the argument with ContentError.
  void (*checkArgument)(const Component& component, const Value& argument) = nullptr;
};

// What a Describe function has declared.
struct Description {
  std::string name;
  std::vector<Field> fields;
  std::vector<Method> methods;
  std::string_view shorthand;  // the field that a bare value sets

  const Field* FindField(std::string_view fieldName) const;
  const Method* FindMethod(std::string_view methodName) const;

  // Pairs each value of `node` with the field that it sets. Throws ContentError.
  std::vector<std::pair<const Field*, Value>> Match(const Value& node) const;
  void Read(void* owner, const Value& node, const Binder& binder) const;
  Value Dump(const void* owner) const;
};

struct ComponentType : Description {
  const std::type_info* id = nullptr;
  const ComponentType* base = nullptr;
  int order = 0;
  bool hasFrame = false;
  bool hasFixedStep = false;
  bool hearsContacts = false;
  std::unique_ptr<Component> (*create)() = nullptr;  // null for an abstract class

  // Lets the type add to the object that carries it while a template is compiled, as a model adds its joints.
  void (*expand)(const ComponentPlan& component, ObjectPlan& object) = nullptr;

  bool IsA(const ComponentType& other) const { return this == &other || (base && base->IsA(other)); }

  static const ComponentType* Find(std::string_view typeName);
  static const ComponentType& Of(const std::type_info& type);

  // A new entry that inherits what its base has declared; null when the class has one already. Throws when another
  // class of that name has one, since content could not tell the two apart.
  static ComponentType* Add(const std::type_info& type, const std::type_info& baseType);
};

struct BoundMethod {
  Ref<Component> component;
  const Method* method = nullptr;

  // Does nothing once the component is gone. An exception is logged, as in a hook.
  void Call(const Value& argument = {}) const;
};

// The first component of the object that declares the method; `component` is null when none does.
BoundMethod FindMethod(const Object& object, std::string_view methodName);

}  // namespace engine
