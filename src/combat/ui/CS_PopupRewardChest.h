#pragma once

#include "combat/ui/PausingPopUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace combat {

class ChestZone;

// Opens a filled chest: once as it is, or doubled for a video or for crystal.
class CS_PopupRewardChest : public PausingPopUp {
 public:
  static void Describe(Schema<CS_PopupRewardChest>& schema);
  void OnCreate() override;
  void OnFrame() override;

  // The stage manager calls it, since the popup is inactive until it is first needed.
  void RegisterObserver();

  void Open() override;
  void Close() override;  // takes the contents once
  void RewardAds();
  void RewardGem();

  Ref<Button> btnClose, btnRewardAds, btnRewardGem;
  Ref<Text> countDownBox, txtReward, txtMainText, txtDoubleText;
  Ref<Object> enableReward, disableReward;
  Ref<ChestZone> currentChestZone;

 private:
  void GetChestIngame(ChestZone* chest);
  void PutAway();  // unanswered, when the stage ends as it opens: the chest stays shut
  void OpenChest(bool doubled, std::string_view event);
  void ShowAllowance();
};

}  // namespace combat
