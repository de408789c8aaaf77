#pragma once

#include "engine/content/Schema.h"

namespace engine {

// Applies to its object and everything below.
class CanvasGroup : public Component {
 public:
  static void Describe(Schema<CanvasGroup>& schema) {
    FIELDS(schema, alpha, interactable, blocksTouches, touchedUnseen);
    schema.Shorthand("alpha");
  }

  float alpha = 1;             // at 0 touches pass through as well
  bool interactable = true;    // when false, controls still stop touches but do nothing
  bool blocksTouches = true;   // when false, touches pass through
  bool touchedUnseen = false;  // when true, alpha has no bearing on touches
};

}  // namespace engine
