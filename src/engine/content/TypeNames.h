#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

// The name of a class (or of what a pointer type points at) without its namespaces.
std::string ClassName(const std::type_info& type);

// The whole name of a type, namespaces and all, as the compiler spells it.
std::string FullName(const std::type_info& type);

namespace detail {

// The compiler spells a template argument as "ns::Enum::Name", or as "(ns::Enum)7" when it has no name.
template <auto Enumerator>
constexpr std::string_view EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Enumerator = "));
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.rfind(':') + 1);
  return text.find(')') == std::string_view::npos ? text : std::string_view();
}

template <class Enum, int... Numbers>
constexpr auto EnumeratorNames(std::integer_sequence<int, Numbers...>) {
  return std::array{EnumeratorName<static_cast<Enum>(Numbers)>()...};
}

}  // namespace detail

// The names of a scoped enum's values 0 to 31, empty where there is none.
template <class Enum>
std::span<const std::string_view> EnumNames() {
  static constexpr auto kNames = detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, 32>());
  return kNames;
}

}  // namespace engine
