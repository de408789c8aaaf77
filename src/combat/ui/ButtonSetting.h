/*
 * Declares a switch's look, in which pointer events choose the picture and Set chooses which of
 * the two images is shown.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace combat {

// The look of a switch in the stage's settings.
class ButtonSetting : public Component, public PointerListener {
 public:
  static void Describe(Schema<ButtonSetting>& schema);
  void OnPointerDown() override { Show(onPointerDown, offPointerDown); }
  void OnPointerUp() override { Show(onPointerUp, offPointerUp); }

  void Set(bool value);

  Ref<Image> buttonOn, buttonOff;
  Asset<Picture> onPointerUp, onPointerDown, offPointerUp, offPointerDown;
  // Pressing does not change this. Set does, and keeps the images in step with it.
  bool isOn = true;

 private:
  void Show(const Asset<Picture>& whenOn, const Asset<Picture>& whenOff);
};

}  // namespace combat
