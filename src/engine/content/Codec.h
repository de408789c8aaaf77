#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ComponentType.h"
#include "engine/content/TypeNames.h"
#include "engine/scene/Object.h"

namespace engine {

// How a type of field is read from content and shown to the driver. Specialise it to add a type.
// One that also has ToNumbers and FromNumbers can be keyed by clips.
template <class T>
struct Codec;

template <>
struct Codec<bool> {
  static void Read(const Value& value, const Binder&, bool& flag) { flag = value.Bool(); }
  static Value Dump(bool flag) { return Value::OfBool(flag); }
  static Vec4 ToNumbers(bool flag) { return Vec4(flag ? 1.0f : 0.0f); }
  static bool FromNumbers(const Vec4& numbers) { return numbers.x >= 0.5f; }
};

template <>
struct Codec<int> {
  static void Read(const Value& value, const Binder&, int& number);
  static Value Dump(int number) { return Value::OfNumber(number); }
};

template <>
struct Codec<float> {
  static void Read(const Value& value, const Binder&, float& number);
  static Value Dump(float number);
  static Vec4 ToNumbers(float number) { return Vec4(number); }
  static float FromNumbers(const Vec4& numbers) { return numbers.x; }
};

template <>
struct Codec<double> {
  static void Read(const Value& value, const Binder&, double& number) { number = value.Number(); }
  static Value Dump(double number) { return Value::OfNumber(number); }
};

template <>
struct Codec<std::string> {
  static void Read(const Value& value, const Binder&, std::string& text) { text = value.Text(); }
  static Value Dump(const std::string& text) { return Value::OfText(text); }
};

template <>
struct Codec<Value> {
  static void Read(const Value& value, const Binder&, Value& raw) { raw = value; }
  static Value Dump(const Value& raw) { return raw; }
};

namespace detail {
Vec4 ReadVector(const Value& value, int size);
Value DumpVector(const Vec4& numbers, int size);
int ReadEnum(const Value& value, std::span<const std::string_view> names);
[[noreturn]] void FailMissingComponent(const Value& path, const Object& object, const std::type_info& type);
}  // namespace detail

// A list of numbers, or one number for every axis. Four numbers may also be a colour: "#rrggbb", "#rrggbbaa", or a
// name from the project's colours with an optional alpha, as in `danger 0.5`.
template <int Size>
struct Codec<glm::vec<Size, float>> {
  using Vector = glm::vec<Size, float>;

  static void Read(const Value& value, const Binder&, Vector& vector) { vector = detail::ReadVector(value, Size); }
  static Value Dump(const Vector& vector) { return detail::DumpVector(ToNumbers(vector), Size); }
  static Vector FromNumbers(const Vec4& numbers) { return Vector(numbers); }
  static Vec4 ToNumbers(const Vector& vector) {
    Vec4 numbers(0);
    for (int i = 0; i < Size; ++i) numbers[i] = vector[i];
    return numbers;
  }
};

// Read by name or number, shown as a number.
template <class Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
  static void Read(const Value& value, const Binder&, Enum& choice) {
    choice = static_cast<Enum>(detail::ReadEnum(value, EnumNames<Enum>()));
  }
  static Value Dump(Enum choice) { return Value::OfNumber(static_cast<int>(choice)); }
};

// The path of an object (see Object::Find and Binder); for a component, of the object that carries it.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& value, const Binder& binder, Ref<T>& ref) {
    ref = value.IsNull() ? nullptr : On(binder.Resolve(value), value);
  }

  static Value Dump(const Ref<T>& ref) {
    if (!ref) return {};
    if constexpr (std::same_as<T, Object>) {
      return Value::OfText(ref->Path());
    } else {
      return Value::OfText(ref->Owner().Path());
    }
  }

  static T* On(Object& object, const Value& path) {
    if constexpr (std::same_as<T, Object>) {
      return &object;
    } else {
      T* component = object.Get<T>();
      if (!component) detail::FailMissingComponent(path, object, typeid(T));
      return component;
    }
  }
};

// A list. A list of references may also be one path, or "Parent/*" for every child of that object.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& value, const Binder& binder, std::vector<T>& list) {
    list.clear();
    if constexpr (requires { &Codec<T>::On; }) {
      if (value.IsText() && value.Text().ends_with("/*")) {
        const std::string parent = value.Text().substr(0, value.Text().size() - 1);
        for (const auto& child : binder.Resolve(Value::OfScalar(parent, true, value.Where())).Children()) {
          list.emplace_back(Codec<T>::On(*child, value));
        }
        return;
      }
    }
    for (const Value& item : value.IsText() ? value.AsList() : value.Items()) {
      T element{};
      Codec<T>::Read(item, binder, element);
      list.push_back(std::move(element));
    }
  }

  static Value Dump(const std::vector<T>& list) {
    std::vector<Value> items;
    items.reserve(list.size());
    for (const T& element : list) items.push_back(Codec<T>::Dump(element));
    return Value::OfList(std::move(items));
  }
};

// Keys and values, in written order.
template <class T>
using NamedList = std::vector<std::pair<std::string, T>>;

template <class T>
struct Codec<NamedList<T>> {
  static void Read(const Value& value, const Binder& binder, NamedList<T>& list) {
    list.clear();
    for (const auto& [key, item] : value.Entries()) Codec<T>::Read(item, binder, list.emplace_back(key, T{}).second);
  }

  static Value Dump(const NamedList<T>& list) {
    std::vector<Value::Entry> entries;
    for (const auto& [key, element] : list) entries.emplace_back(key, Codec<T>::Dump(element));
    return Value::OfMap(std::move(entries));
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& value, const Binder& binder, std::optional<T>& maybe) {
    maybe.reset();
    if (!value.IsNull()) Codec<T>::Read(value, binder, maybe.emplace());
  }
  static Value Dump(const std::optional<T>& maybe) { return maybe ? Codec<T>::Dump(*maybe) : Value(); }
};

// Reads a value that holds no references.
template <class T>
T ReadAs(const Value& value) {
  T result{};
  Codec<T>::Read(value, {}, result);
  return result;
}

}  // namespace engine
