/*
 * Shows a value as a share of its maximum by moving the anchors of a fill and a handle. Both
 * setters lead to Show, which waits for OnBound.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::Describe(Schema<Slider>& schema) {
  FIELDS(schema, fill, handle, vertical);
  schema.Property<&Slider::GetValue, &Slider::SetValue>("value");
  schema.Property<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue");
}

void Slider::OnBound() {
  Widget::OnBound();
  bound_ = true;
  Show();
}

void Slider::SetValue(float value) {
  if (std::exchange(value_, value) != value) Show();
}

void Slider::SetMaxValue(float maxValue) {
  maxValue_ = maxValue;
  Show();
}

void Slider::Show() {
  if (!bound_) return;  // content may give the value before the maximum
  // A maximum of 0 or less gives 0, which also keeps it out of the division below. 150 of 100 is
  // stored as 100, so raising the maximum later doesn't bring 150 back.
  value_ = value_ > 0 && maxValue_ > 0 ? std::min(value_, maxValue_) : 0;
  const float share = value_ > 0 ? value_ / maxValue_ : 0;
  const int axis = vertical ? 1 : 0;
  if (fill) {
    Vec2 end(1);
    end[axis] = share;
    fill->SetAnchors(Vec2(0), end);
  }
  if (handle) {
    Region anchors = handle->Anchors();
    anchors.min[axis] = anchors.max[axis] = share;
    handle->SetAnchors(anchors.min, anchors.max);
  }
}

}  // namespace engine
