#pragma once

#include "core/Prelude.h"
#include "engine/ui/InputField.h"

namespace devtools {

// The way into the test menu: a run of quick taps opens a form, which takes the setting `developer_code`.
class DeveloperMode : public Component {
 public:
  static void Describe(Schema<DeveloperMode>& schema);
  void OnDisable() override;

  void HandleClick();
  void Submit() const;

  void StartCountdown();
  void ResetAll();
  static bool Check(std::string_view input);

  float maxCountdownTime = 0.25f;  // seconds: a pause this long ends the run of taps
  float currentCountdown = 0;
  int clickCount = 0;
  bool isCountingDown = false;
  Ref<Object> form;
  Ref<InputField> keyInputField;

 private:
  Routine CountDown();

  RoutineHandle countdown_;
};

}  // namespace devtools
