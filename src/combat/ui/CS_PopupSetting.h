#pragma once

#include "combat/ui/ButtonSetting.h"
#include "combat/ui/PausingPopUp.h"

namespace combat {

// Pauses the stage, and offers the three switches and the way home.
class CS_PopupSetting : public PausingPopUp {
 public:
  static void Describe(Schema<CS_PopupSetting>& schema);
  void OnCreate() override;

  void Open() override;
  void Close() override;
  void SwitchMusic();
  void SwitchSound();
  void SwitchVibration();
  void ReturnBase();

  Ref<Button> btnMusic, btnSound, btnVibration, btnClose, btnReturnBase;

 private:
  Ref<ButtonSetting> settingMusic, settingSound, settingVibration;
};

}  // namespace combat
