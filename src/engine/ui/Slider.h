#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// A bar that shows a value from 0 to its maximum. It takes no touches.
class Slider : public Widget {
 public:
  static void Describe(Schema<Slider>& schema);

  void OnBound() override;

  float GetValue() const { return value_; }
  void SetValue(float value);  // clamped
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float maxValue);

  Ref<Rect> fill;    // spans that share of its parent
  Ref<Rect> handle;  // optional; sits at that share of its parent
  bool vertical = false;

 private:
  void Show();

  float value_ = 0;
  float maxValue_ = 1;
  bool bound_ = false;
};

}  // namespace engine
