#pragma once

#include "combat/ui/BasePopUp.h"

namespace combat {

// A popup whose window grows and shrinks on real time, and which takes one answer for each time that it is opened.
class PausingPopUp : public BasePopUp {
 public:
  static void Describe(Schema<PausingPopUp>& schema) { FIELDS(schema, Fitter); }

  Ref<Object> Fitter;

 protected:
  Tween GrowIn();

  // False from the first answer on, while the window is shrinking.
  bool AwaitsAnswer() const { return awaitsAnswer_; }

  // `then` runs when the popup is gone; the game goes on by then at the latest.
  void ShrinkAway(std::function<void()> then);

 private:
  Tween scaling_;
  bool awaitsAnswer_ = false;
};

}  // namespace combat
