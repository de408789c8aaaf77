/*
 * Shows one of two images for a switch, and puts the pressed or released picture on the one in
 * use.
 */
#include "combat/ui/ButtonSetting.h"

namespace combat {

void ButtonSetting::Describe(Schema<ButtonSetting>& schema) {
  FIELDS(schema, buttonOn, buttonOff, onPointerUp, onPointerDown, offPointerUp, offPointerDown, isOn);
}

void ButtonSetting::Set(bool value) {
  isOn = value;
  buttonOn->Owner().SetActive(value);
  buttonOff->Owner().SetActive(!value);
}

// Picks image and picture by the same flag, so the hidden image is left as it was.
void ButtonSetting::Show(const Asset<Picture>& whenOn, const Asset<Picture>& whenOff) {
  (isOn ? buttonOn : buttonOff)->sprite = isOn ? whenOn : whenOff;
}

}  // namespace combat
