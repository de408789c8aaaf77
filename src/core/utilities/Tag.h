#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace Halvik::Common {

// The framework's object tags. The game's own are in the global Tag.
struct Tag {
  static constexpr std::string_view Breakable = "Breakable";
  static constexpr std::string_view Obstacles = "Obstacles";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view Enemy = "Enemy";
  static constexpr std::string_view Bullet = "Bullet";
};

}  // namespace Halvik::Common
