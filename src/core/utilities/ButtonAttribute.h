#pragma once

#include <string>

#include "core/Prelude.h"

namespace core {

// Describes a button that an inspector shows for a method.
struct ButtonAttribute {
  ButtonAttribute(std::string name, std::string row, float space)
      : Name(std::move(name)), Row(std::move(row)), Space(space), HasRow(!Row.empty()) {}

  std::string Name;
  std::string Row;
  float Space;
  bool HasRow;
};

}  // namespace core
