#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace home {

// One row of the bounty board.
class BossSlot : public Component {
 public:
  static void Describe(Schema<BossSlot>& schema) {
    FIELDS(schema, bossicon, bossname, reward_silver, reward_runes, countdown_text, claimButton, announcement,
           rewardcontent, defeatboss);
  }

  Ref<Image> bossicon;
  Ref<Text> bossname, reward_silver, reward_runes, countdown_text;
  Ref<Button> claimButton;
  Ref<Object> announcement;  // shown while the portal is closed
  Ref<Object> rewardcontent;
  Ref<Object> defeatboss;  // shown while the bounty is still to be earned
};

}  // namespace home
