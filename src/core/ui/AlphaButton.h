#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace core {

// Lets taps on the clear parts of a button's picture fall through.
class AlphaButton : public Component {
 public:
  static void Describe(Schema<AlphaButton>& schema) { FIELDS(schema, image); }

  void OnFirstFrame() override {
    if (!image) image = Owner().Get<Image>();
    image->minimumTapAlpha = kFaintestTappable;
  }

  Ref<Image> image;  // the object's own unless set

 private:
  static constexpr float kFaintestTappable = 0.001f;
};

}  // namespace core
