#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/Codec.h"
#include "engine/content/Includes.h"
#include "engine/scene/Engine.h"

// A component or a plain record declares its fields and callable methods once, and that serves loading, clip tracks,
// button bindings and the driver's dump:
//
//   void Door::Describe(Schema<Door>& schema) {
//     FIELDS(schema, timeOpenDoor, ProgressZone, progressTrigger);
//     METHODS(schema, Unlock);
//   }
//   ...
//   Register<Door>();          // or Register<Door, BaseClass>(), in the folder's one registering function
#define FIELDS(schema, ...) ENGINE_FOR_EACH(schema, Member, __VA_ARGS__)
#define METHODS(schema, ...) ENGINE_FOR_EACH(schema, Callable, __VA_ARGS__)

// Declares up to 64 names, one after another.
#define ENGINE_FOR_EACH(schema, how, ...) ENGINE_RESCAN64(ENGINE_NEXT(schema, how, __VA_ARGS__)) static_assert(true)
#define ENGINE_NEXT(schema, how, name, ...)                                              \
  (schema).template how<&std::remove_reference_t<decltype(schema)>::Owner::name>(#name); \
  __VA_OPT__(ENGINE_AGAIN ENGINE_PARENS(schema, how, __VA_ARGS__))
#define ENGINE_AGAIN() ENGINE_NEXT
#define ENGINE_PARENS ()
#define ENGINE_RESCAN64(...) ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(__VA_ARGS__))))
#define ENGINE_RESCAN16(...) ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(__VA_ARGS__))))
#define ENGINE_RESCAN4(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__))))
#define ENGINE_RESCAN1(...) __VA_ARGS__

namespace engine {

template <class T>
class Schema {
 public:
  using Owner = T;

  explicit Schema(Description& description) : description_(description) {}

  // A data member. Use FIELDS unless its name in content differs.
  template <auto Pointer>
  void Member(std::string_view name) {
    using V = ValueOf<Pointer>;
    Field& field = Shown<Pointer>(name);
    field.read = [](void* owner, const Value& value, const Binder& binder) {
      Codec<V>::Read(value, binder, Cast(owner).*Pointer);
    };
    if constexpr (Keyable<V>) {
      field.setNumbers = [](void* owner, const Vec4& numbers) {
        Cast(owner).*Pointer = Codec<V>::FromNumbers(numbers);
      };
    }
  }

  // A value behind a getter and a setter. While content loads, the setter runs before any hook.
  template <auto Getter, auto Setter>
  void Property(std::string_view name) {
    using V = ValueOf<Getter>;
    Field& field = Shown<Getter>(name);
    field.read = [](void* owner, const Value& value, const Binder& binder) {
      V read{};
      Codec<V>::Read(value, binder, read);
      (Cast(owner).*Setter)(std::move(read));
    };
    if constexpr (Keyable<V>) {
      field.setNumbers = [](void* owner, const Vec4& numbers) {
        (Cast(owner).*Setter)(Codec<V>::FromNumbers(numbers));
      };
    }
  }

  // A value that the driver shows and nothing sets.
  template <auto Getter>
  void Readout(std::string_view name) {
    Shown<Getter>(name);
  }

  // A method of no or one argument. Use METHODS unless it is overloaded.
  template <auto Pointer>
  void Callable(std::string_view name) {
    description_.methods.push_back(
        {name, !std::is_invocable_v<decltype(Pointer), T&>,
         [](Component& component, const Value& argument) { Invoke(static_cast<T&>(component), Pointer, argument); }});
  }

  // What content must give those methods, declared after them: `Check` is a const member that takes the argument's
  // text and returns why it will not do, or nothing. Content that breaks it fails to load, at the argument.
  template <auto Check>
  void CheckArgument(std::initializer_list<std::string_view> methodNames) {
    for (const std::string_view methodName : methodNames) {
      const auto method = std::ranges::find(description_.methods, methodName, &Method::name);
      if (method == description_.methods.end()) throw std::logic_error(fmt::format("no method {}", methodName));
      method->checkArgument = [](const Component& component, const Value& argument) {
        const std::optional<std::string> fault = (static_cast<const T&>(component).*Check)(argument.Text());
        if (fault) argument.Fail(*fault);
      };
    }
  }

  // Lets content write `Type: value` for `Type: {field: value}`.
  void Shorthand(std::string_view field) { description_.shorthand = field; }

 private:
  template <auto Getter>
  using ValueOf = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), const T&>>;

  template <class V>
  static constexpr bool Keyable = requires {
    &Codec<V>::FromNumbers;
  };

  static T& Cast(void* owner) {
    using Stored = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
    return static_cast<T&>(*static_cast<Stored*>(owner));
  }
  static const T& Cast(const void* owner) { return Cast(const_cast<void*>(owner)); }

  template <auto Getter>
  Field& Shown(std::string_view name) {
    using V = ValueOf<Getter>;
    Field& field = description_.fields.emplace_back(Field{name});
    field.dump = [](const void* owner) { return Codec<V>::Dump(std::invoke(Getter, Cast(owner))); };
    if constexpr (Keyable<V>) {
      field.getNumbers = [](const void* owner) { return Codec<V>::ToNumbers(std::invoke(Getter, Cast(owner))); };
    }
    return field;
  }

  template <class Class, class... Argument>
  static void Invoke(T& self, void (Class::*method)(Argument...), [[maybe_unused]] const Value& argument) {
    (self.*method)(ReadAs<std::remove_cvref_t<Argument>>(argument)...);
  }
  template <class Class, class... Argument>
  static void Invoke(T& self, void (Class::*method)(Argument...) const, [[maybe_unused]] const Value& argument) {
    (self.*method)(ReadAs<std::remove_cvref_t<Argument>>(argument)...);
  }

  Description& description_;
};

template <class T>
concept Described = requires(Schema<T>& schema) {
  T::Describe(schema);
};

// A plain record. It may `use` other documents (see Includes.h), and may have `void Finish(const Value& source)` to
// check what was read and work out what follows from it.
template <Described T>
struct Codec<T> {
  static void Read(const Value& value, const Binder& binder, T& record) {
    Fields().Read(&record, value.IsMap() ? MergeIncludes(value) : value, binder);
    if constexpr (requires { record.Finish(value); }) record.Finish(value);
  }

  static Value Dump(const T& record) { return Fields().Dump(&record); }

  static const Description& Fields() {
    static const Description description = [] {
      Description described{.name = ClassName(typeid(T))};
      Schema<T> schema(described);
      T::Describe(schema);
      return described;
    }();
    return description;
  }
};

// The asset at a resource path, loaded once. T is a record, read from the YAML file, or has its own
// `static Asset<T> Load(const std::string& path)`. Throws ContentError.
template <class T>
Asset<T> LoadAsset(const std::string& path) {
  const auto load = [](const std::string& file) -> Asset<void> {
    if constexpr (requires { T::Load(file); }) {
      return T::Load(file);
    } else {
      auto record = std::make_shared<T>();
      Codec<T>::Read(WithDefaultParameters(Use<Assets>().Document(file)), {}, *record);
      return record;
    }
  };
  return std::static_pointer_cast<const T>(Use<Assets>().Cached(typeid(T), path, load));
}

// A resource path; a record may also be written in place.
template <class T>
struct Codec<Asset<T>> {
  static void Read(const Value& value, const Binder&, Asset<T>& asset) {
    if constexpr (Described<T>) {
      if (value.IsMap()) {
        if (!value.Memo()) value.Memo() = std::make_shared<const T>(ReadAs<T>(value));
        asset = std::static_pointer_cast<const T>(value.Memo());
        return;
      }
    }
    const std::string path = value.IsNull() ? "" : value.Text();
    try {
      asset = value.IsNull() ? nullptr : LoadAsset<T>(path);
    } catch (const ContentError& error) {
      value.Fail(error.what());
    }
  }

  static Value Dump(const Asset<T>& asset) {
    return asset ? Value::OfText(Use<Assets>().PathOf(asset.get())) : Value();
  }
};

// Makes a component class known to content under its own name; its base must be registered before it. Within each
// hook a lower `order` runs earlier; the default is the base's, and 0 at the root.
// A class with `static void Expand(const ComponentPlan&, ObjectPlan&)` gets that called as templates are compiled.
template <class T, class Base = Component>
void Register(std::optional<int> order = std::nullopt) {
  static_assert(std::is_base_of_v<Base, T>);
  ComponentType* type = ComponentType::Add(typeid(T), typeid(Base));
  if (!type) return;
  type->order = order.value_or(type->order);

  // A hook that nobody overrides still has Component as its class, and is then never called.
  using Hook = void (Component::*)();
  using ContactHook = void (Component::*)(Collider&);
  type->hasFrame = !requires { requires std::same_as<decltype(&T::OnFrame), Hook>; };
  type->hasFixedStep = !requires { requires std::same_as<decltype(&T::OnFixedStep), Hook>; };
  type->hearsContacts = !requires {
    requires std::same_as<decltype(&T::OnContactEnter), ContactHook>;
    requires std::same_as<decltype(&T::OnContactStay), ContactHook>;
    requires std::same_as<decltype(&T::OnContactExit), ContactHook>;
  };

  if constexpr (!std::is_abstract_v<T>) {
    type->create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  if constexpr (requires { &T::Expand; }) type->expand = &T::Expand;
  if constexpr (Described<T>) {
    Schema<T> schema(*type);
    T::Describe(schema);
  }
}

}  // namespace engine
