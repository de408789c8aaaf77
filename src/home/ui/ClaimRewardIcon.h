#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

namespace home {

// One currency's tile in the claim-reward popup.
class ClaimRewardIcon : public Component {
 public:
  static void Describe(Schema<ClaimRewardIcon>& schema) { FIELDS(schema, amount); }

  Ref<Text> amount;
};

}  // namespace home
