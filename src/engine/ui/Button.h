#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Widget.h"

namespace engine {

// For a component beside a Button. Both are heard whether or not the button is interactable, and every down is followed
// by an up: before the click, or when the press is called off.
class PointerListener {
 public:
  virtual ~PointerListener() = default;

  virtual void OnPointerDown() = 0;
  virtual void OnPointerUp() = 0;
};

class Button : public Control {
 public:
  static void Describe(Schema<Button>& schema);

  bool Catches(Vec2 point) const override;
  void Press(Vec2 point) override;
  void Release(bool tapped) override;

  Signal onClick;
  bool greysOut = true;  // the images on and below it lose their colour while `interactable` is false

 private:
  void Tell(void (PointerListener::*event)());
};

}  // namespace engine
