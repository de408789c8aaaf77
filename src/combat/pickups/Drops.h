#pragma once

#include <limits>

#include "core/Prelude.h"

namespace combat {

enum class CurrencyType { essences, rune };

struct CurrencyEnemySpawn {
  int number = 0;
  CurrencyType type = CurrencyType::essences;

  static void Describe(Schema<CurrencyEnemySpawn>& schema) { FIELDS(schema, number, type); }
};

// How pick-ups are thrown about.
struct Shower {
  float radius;
  float jumpHeight;
  float seconds;
  int mostPickups;  // each is worth 1, but the last of that many carries all the rest

  // They start at `source` and land around `center`.
  void Drop(CurrencyType type, int amount, const Vec3& source, const Vec3& center) const;
};

inline constexpr Shower kEnemyShower{1.5f, 2, 0.5f, 51};
inline constexpr Shower kBossShower{5, 5, 1, 201};
inline constexpr Shower kChestShower{1.5f, 2, 0.5f, std::numeric_limits<int>::max()};

}  // namespace combat
