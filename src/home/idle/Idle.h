#pragma once

#include "engine/ui/Slider.h"
#include "home/idle/IdleUpgrade.h"
#include "home/ui/OffScreenMarker.h"

namespace home {

// The idle station: its introduction, its look, its panel, and the marker that points to it while it is full.
// There is one for both worlds; it stands in whichever is shown.
class Idle : public Component {
 public:
  static inline Ref<Idle> instance;

  static void Describe(Schema<Idle>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // Shows the storage and the balances.
  void Init();

  // Brings on the introduction if this is the session for it.
  void UnlockIdleCheck();
  void Introduction();

  void StateCheck();
  void UpdateIdleEssenciesAmount();
  void UpdateCureenciesText();
  void PriceCheck();
  void ShowLevels();  // and all that depends on them

  int require = 0;                 // the count of played sessions at which it is introduced
  Ref<Object> component;           // the station
  std::vector<Ref<Object>> spots;  // where it stands, by world id
  std::vector<Ref<Object>> state;  // its looks: empty, below half, half or more
  bool isFull = false;

  Ref<Object> visibleTarget;
  Ref<OffScreenMarker> Indicator;

  // By row: the rate, then the storage.
  std::vector<Ref<IdleUpgrade>> idleUpgrade;
  std::vector<Asset<Picture>> idleUpgradeIcon;
  std::vector<std::string> idleUpgradeTypeName, idleUpgradeDescription;

  std::vector<Ref<Button>> collectButton;
  Ref<Text> CurrentEssenciesAmount;
  Ref<Slider> EssenciesSlider;
  Ref<Text> EssencesText, SilverText;

 private:
  Routine FinishIntroduction();
  void StandInShownWorld();

  void AssignUpgrade();
  void UpdateCollectText();
  void UpdateStorageText();
  void CheckLevel();
  void MaxedCollect();
  void MaxedStorage();

  int world_ = -1;  // in which it stands
  bool introducing_ = false;
};

}  // namespace home
