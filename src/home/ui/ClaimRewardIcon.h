#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

// One currency's tile in the claim-reward popup.
class ClaimRewardIcon : public Component {
 public:
  static void Describe(Schema<ClaimRewardIcon>& schema) { FIELDS(schema, amount); }

  Ref<Text> amount;
};
