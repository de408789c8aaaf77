#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace home {

// A lump of silver for a video or for crystal. It grows with the open portals, and its button rests after each claim.
class ClaimSilver : public Component {
 public:
  static inline Ref<ClaimSilver> instance;

  static void Describe(Schema<ClaimSilver>& schema);
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;

  void ShowRewardPopup();
  void CloseRewardPopup();
  void CollectSilverFree();
  void CollectSilver();
  void MoveSilver();

  // Sets the amount for `activeGateCount`.
  void UnlockNewGate();

  Ref<Object> childObject;  // the claim button
  Ref<Object> rewardPopup;  // one of the interface's panels
  Ref<Text> amountText;
  Ref<Text> watchTime;
  Ref<Button> watchButton;
  Ref<Text> crystalPrice;

  std::vector<int> amountByGates;  // silver with one open portal, with two, and so on
  int RewardAmount = 0;            // silver; a count beyond that list leaves it as it is
  float requireCrystal = 0;
  std::vector<Ref<Object>> gatelist;
  int activeGateCount = 0;

  float cooldown = 0;  // real seconds counted so far
  bool startCooldown = false;
  bool haveShowReward = false;

 private:
  Routine ShowClaimButton();
  Routine CheckGate();
  void CountGates();
  void ShowVideosLeft();
};

}  // namespace home
