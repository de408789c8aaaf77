/*
 * Makes readable names from the compiler's type information.
 */
#include "engine/content/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return full ? full.get() : type.name();
}

std::string ClassName(const std::type_info& type) {
  const std::string full = FullName(type);
  std::string_view name = full;
  // Cut before the search for the last colon, so `engine::Asset<engine::Mesh>` gives `Asset`.
  name = name.substr(0, name.find_first_of("<*"));
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace engine
