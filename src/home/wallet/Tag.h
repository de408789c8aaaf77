#pragma once

#include "core/Prelude.h"

namespace home {

// The currency ids, which index the saved balances, and the object tags that both gameplay scenes use.
class Tag : public Component {
 public:
  static inline Ref<Tag> instance;

  static constexpr int Crystal = 0;
  static constexpr int Silver = 1;
  static constexpr int Essences = 2;
  static constexpr int Runes = 3;
  static constexpr int IdleEssences = 4;
  static constexpr int PendingCrystal = 5;  // moved into Crystal on the next entry to the home world

  static constexpr std::string_view Env = "Env";    // scenery: chopped at home, a wall to shots and sight in a stage
  static constexpr std::string_view Zone = "Zone";  // the home world's ground areas
  static constexpr std::string_view Gate = "Gate";  // its portals

  void OnCreate() override { KeepFirstForGood(instance, this); }
};

}  // namespace home
