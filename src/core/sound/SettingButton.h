#pragma once

#include "core/Prelude.h"
#include "core/sound/SoundPreferences.h"
#include "engine/ui/Image.h"

namespace core {

// One switch of the home world's settings panel.
class SettingButton : public Component {
 public:
  std::string type;  // the preference that it switches: "Sound" or "Music"
  int state = SoundPreferences::kOff;
  Ref<Image> stateImage;
  Asset<Picture> on, off;

  static void Describe(Schema<SettingButton>& schema);
  void OnEnable() override;

  void SwitchState();

 private:
  void ShowState() const;
};

}  // namespace core
