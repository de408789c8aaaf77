#pragma once

#include <vector>

#include "core/Prelude.h"

namespace playtest {

enum class Ending { None, Win, LightOut, Death };

// What the pilot means to buy with the silver that he has now. He takes the best value for money first, and saves up
// when that is too dear; how the last run ended tells him what he is short of.
struct ShoppingList {
  static ShoppingList Plan(Ending lastEnding);

  std::vector<int> stats;    // an id for each level
  std::vector<int> weapons;  // an id for each unlock or level
  std::vector<int> plots;
};

}  // namespace playtest
