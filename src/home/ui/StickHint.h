#pragma once

#include "core/Prelude.h"
#include "engine/ui/Joystick.h"

namespace home {

// A drawn stick and hand that show how to move. They go as soon as the real stick appears, so that two are never seen
// at once, and stay away for as long as the hint's object stays on.
class StickHint : public Component {
 public:
  static void Describe(Schema<StickHint>& schema) { FIELDS(schema, stick, parts); }
  void OnEnable() override { Show(true); }
  void OnFrame() override;

  Ref<Joystick> stick;
  std::vector<Ref<Object>> parts;  // what looks like a stick

 private:
  void Show(bool shown) const;
};

}  // namespace home
