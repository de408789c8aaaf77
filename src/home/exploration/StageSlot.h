#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace home {

// One row of the exploration board.
class StageSlot : public Component {
 public:
  static void Describe(Schema<StageSlot>& schema) {
    FIELDS(schema, stageicon, stagename, condition, reward_essences, reward_runes, exploteButton, rewardcontent,
           unlockstage);
  }

  Ref<Image> stageicon;
  Ref<Text> stagename, condition, reward_essences, reward_runes;
  Ref<Button> exploteButton;
  Ref<Object> rewardcontent;
  Ref<Object> unlockstage;  // covers the row until its stage is won
};

}  // namespace home
