#pragma once

#include "core/Prelude.h"

namespace home {

// Where flying icons land on the top bar.
class UIPositionManager : public Component {
 public:
  static inline Ref<UIPositionManager> instance;

  static void Describe(Schema<UIPositionManager>& schema) { FIELDS(schema, gemUI, silverUI, orbUI, runeUI); }
  void OnCreate() override { instance = this; }

  Ref<Object> gemUI, silverUI, runeUI;
  Ref<Object> orbUI;  // essences
};

}  // namespace home
