#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace core {

// Drops a button's face, its first child, while it is held down.
class ButtonMovement : public Component, public PointerListener {
 public:
  void OnFirstFrame() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

 private:
  Ref<Rect> face_;
  Ref<Button> button_;
  Vec2 restPosition_{0};
  bool down_ = false;
};

}  // namespace core
