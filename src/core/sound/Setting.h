#pragma once

#include "core/Prelude.h"

namespace core {

// Applies the player's sound switches to the home world's sound player. Its object must be active from the start.
class Setting : public Component {
 public:
  static inline Ref<Setting> instance;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override { Apply(); }

  static void Apply();
};

}  // namespace core
