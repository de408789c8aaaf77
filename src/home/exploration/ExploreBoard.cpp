/*
 * Fills the exploration board and starts replays of won stages. A tap on a won stage spends a free
 * attempt if one is left; otherwise it opens the popup and remembers the gate for PaidExploring.
 * Both ways end in SetOut, which passes the gate to the managers and loads the combat scene.
 */
#include "home/exploration/ExploreBoard.h"

#include "core/MainData.h"
#include "core/SceneIndex.h"
#include "core/utilities/NearestValid.h"
#include "home/stats/StatManager.h"
#include "home/ui/Amounts.h"
#include "home/wallet/CurrencyManager.h"
#include "services/ads/AdsCD.h"

namespace home {

namespace {

constexpr Color kSilhouette{0, 0, 0, 0.25f};

}  // namespace

void ExploreBoard::Describe(Schema<ExploreBoard>& schema) {
  FIELDS(schema, exploreStages, stageSlots, Currentattempts, outofattempt, crystal, requireCrystal, paidExploreID);
  METHODS(schema, OutofAttemptPopup, PaidExploring);
}

void ExploreBoard::OnFirstFrame() {
  if (MoveToNearestValid(Activity().explore, 0, AdsCD::kDailyExplorations, "The saved count of explorations"))
    Record().Save();
  Currentattempts->text = fmt::format("Today's attempts: {}/{}", Activity().explore, AdsCD::kDailyExplorations);
  crystal->text = FormatCrystalPrice(requireCrystal);
  for (int gate = 0; gate < std::ssize(stageSlots); ++gate) FillSlot(gate);
}

void ExploreBoard::FillSlot(int gate) {
  const ExploreStage& stage = exploreStages.at(gate);
  const StageSlot& slot = *stageSlots[gate];
  slot.stagename->text = stage.name;
  slot.stageicon->sprite = stage.StageIcon;
  slot.reward_essences->text = std::to_string(stage.essences_amount);
  slot.reward_runes->text = std::to_string(stage.runes_amount);

  // Only a won stage gets a click handler, so Exploring needs no check of its own that the gate is
  // open.
  const bool won = Data::RowOf(Record().gates, gate).isComplete;
  slot.unlockstage->SetActive(!won);
  slot.rewardcontent->SetActive(won);
  if (won) {
    slot.exploteButton->onClick.Add(this, [this, gate] { Exploring(gate); });
  } else {
    slot.exploteButton->interactable = false;
    slot.stageicon->color = kSilhouette;
    slot.condition->text = "clear " + stage.name + " to unlock";
  }
}

void ExploreBoard::Exploring(int gate) {
  if (leaving_) return;
  if (Activity().explore > 0) {
    --Activity().explore;
    // The spent attempt is saved before the scene changes.
    Record().Save();
    SetOut(gate);
  } else {
    OutofAttemptPopup(true);
    paidExploreID = gate;
  }
}

void ExploreBoard::OutofAttemptPopup(bool state) {
  outofattempt->SetActive(state);
  // The tint only informs; PaidExploring tests the balance again before it charges.
  if (state) TintPrice(*crystal, CurrencyManager::CanAfford(Tag::Crystal, requireCrystal));
}

void ExploreBoard::PaidExploring() {
  if (leaving_ || !CurrencyManager::CanAfford(Tag::Crystal, requireCrystal)) return;
  CurrencyManager::SubStractCurrency(Tag::Crystal, requireCrystal);
  SetOut(paidExploreID);
}

void ExploreBoard::SetOut(int gate) {
  // Set before loading starts, so that further taps on either path return before they spend an
  // attempt or crystal.
  leaving_ = true;
  StatManager::instance->isExplore = true;
  CurrencyManager::instance->gate = gate;
  Scenes::Load(kCombatScene);
}

}  // namespace home
