/*
 * Hides the drawn parts on each frame that shows the real stick.
 */
#include "home/ui/StickHint.h"

namespace home {

void StickHint::OnFrame() {
  if (stick->IsShown()) Show(false);
}

void StickHint::Show(bool shown) const {
  for (Object* part : parts) part->SetActive(shown);
}

}  // namespace home
