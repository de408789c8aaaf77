#pragma once

#include "home/exploration/StageSlot.h"

namespace home {

// What the board says about a stage. The amounts are only shown: a run pays what it drops.
struct ExploreStage {
  Asset<Picture> StageIcon;
  std::string name;
  int essences_amount = 0;
  int runes_amount = 0;

  static void Describe(Schema<ExploreStage>& schema) { FIELDS(schema, StageIcon, name, essences_amount, runes_amount); }
};

// Replays a stage that has been won, without the light timer: twice a day for nothing, and after that for crystal.
class ExploreBoard : public Component {
 public:
  static void Describe(Schema<ExploreBoard>& schema);
  void OnFirstFrame() override;

  void Exploring(int gate);
  void OutofAttemptPopup(bool state);
  void PaidExploring();

  std::vector<ExploreStage> exploreStages;  // both by gate index
  std::vector<Ref<StageSlot>> stageSlots;
  Ref<Text> Currentattempts;
  Ref<Object> outofattempt;
  Ref<Text> crystal;
  float requireCrystal = 0;
  int paidExploreID = 0;  // the gate chosen when the free attempts had run out

 private:
  void FillSlot(int gate);
  void SetOut(int gate);

  bool leaving_ = false;  // the stage takes some frames to load, and a second tap must not be charged
};

}  // namespace home
