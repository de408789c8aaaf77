#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Text.h"

namespace engine {

// Takes typing from when it is tapped until something else is, or until it is hidden.
class InputField : public Control {
 public:
  static void Describe(Schema<InputField>& schema);

  void OnEnable() override;
  void OnFrame() override { Show(); }
  void Release(bool tapped) override;

  void Insert(std::string_view typed);
  void Backspace();
  void Enter();

  std::string text;
  Ref<Text> label;
  Ref<Object> placeholder;  // optional; shown while there is no text
  int maxLength = 200;      // characters
  bool multiLine = false;
  bool masked = false;  // shows a dot for each character

 private:
  void Show();
};

}  // namespace engine
