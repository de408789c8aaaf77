/*
 * Passes presses on to the listeners on the same object and turns a tap into onClick.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace engine {

void Button::Describe(Schema<Button>& schema) { FIELDS(schema, onClick, greysOut); }

bool Button::Catches(Vec2 point) const {
  if (!Contains(point)) return false;
  const Image* image = Owner().Get<Image>();
  // Without an image the whole rectangle catches; with one, only its solid points do.
  return !image || image->IsSolidAt(point);
}

void Button::Press(Vec2 /*point*/) { Tell(&PointerListener::OnPointerDown); }

void Button::Release(bool tapped) {
  Tell(&PointerListener::OnPointerUp);
  // Asked after the listeners have heard the release, so one of them can still prevent the click
  // by making the button not interactable.
  if (tapped && IsInteractable()) onClick.Emit();
}

void Button::Tell(void (PointerListener::*event)()) {
  for (const auto& component : Owner().Components()) {
    auto* listener = dynamic_cast<PointerListener*>(component.get());
    if (listener && component->IsEnabled()) component->Guarded([&] { (listener->*event)(); });
  }
}

}  // namespace engine
