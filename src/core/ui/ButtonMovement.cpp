#include "core/ui/ButtonMovement.h"

namespace core {

namespace {

constexpr Vec2 kDrop{0, -12};  // canvas units

}  // namespace

void ButtonMovement::OnFirstFrame() {
  face_ = Owner().Child(0).Get<Rect>();
  button_ = Owner().Get<Button>();
  restPosition_ = face_->AnchoredPosition();
}

void ButtonMovement::OnPointerDown() {
  down_ = button_ && button_->interactable;
  if (down_) face_->SetAnchoredPosition(restPosition_ + kDrop);
}

// The face comes back even if the button stopped being interactable under the finger.
void ButtonMovement::OnPointerUp() {
  if (std::exchange(down_, false)) face_->SetAnchoredPosition(restPosition_);
}

}  // namespace core
