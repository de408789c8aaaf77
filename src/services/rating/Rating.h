#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace services {

// One page of the popup that asks whether the player likes the game. Closing it ends the asking for the day, and an
// answer ends it for good.
class Rating : public Component {
 public:
  enum class Options { close, dearhunter, thankyou, feedback };

  static void Describe(Schema<Rating>& schema);
  void OnFirstFrame() override;

  void CloseRating() const;
  void GotoStore() const;  // there is no store page yet: it only takes note of the answer
  void SendRating();

  // Once a start: posts again the feedback that the form has not taken yet.
  static void PostUndeliveredFeedback();

  Options options = Options::close;
  Ref<Object> ratingPanel;
  Ref<Object> dearhunerPanel, thankyouPanel, feedbackPanel;
  Ref<Button> noBttn, yesBttn;
  Ref<InputField> feedbackInputField;
  std::string userFeedback;

 private:
  void Wire(Button& button, std::function<void()> action);
  void TurnTo(Object& page, const char* event) const;
  void EndForGood(const char* event) const;
};

}  // namespace services
