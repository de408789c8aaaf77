/*
 * Folds the components of an object and its ancestors into one Exposure, ending with the object
 * that holds the nearest canvas. Each step can only narrow the outcome: clips intersect, alphas
 * multiply and the flags switch one way.
 */
#include "engine/ui/Exposure.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollList.h"

namespace engine {

Exposure Exposure::Of(const Object& object) {
  Exposure exposure;
  for (const Object* above = &object; above && !exposure.canvas; above = above->Parent()) exposure.Include(*above);
  return exposure;
}

void Exposure::Include(const Object& object) {
  for (const auto& component : object.Components()) {
    if (const auto* found = dynamic_cast<const Canvas*>(component.get())) {
      canvas = found;
      clip = clip.Within({Vec2(0), Canvas::ScreenSize()});
      // A canvas that is not running still ends the walk, but hides what is below it.
      if (!found->IsRunning()) {
        alpha = 0;
        blocksTouches = false;
      }
    } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
      grey |= button->greysOut && !button->interactable;
    } else if (const auto* list = dynamic_cast<const ScrollList*>(component.get())) {
      clip = clip.Within(list->GetRect().WorldBounds());
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->IsRunning()) {
      // Nested groups at 0.5 and 0.5 give 0.25.
      alpha *= Clamp01(group->alpha);
      interactable &= group->interactable;
      blocksTouches &= group->blocksTouches && (group->alpha > 0 || group->touchedUnseen);
    }
  }
}

}  // namespace engine
