/*
 * Plays the whole game by handing each decision to the pilot for the active scene. A stage goes to
 * the one stage pilot, which is kept throughout, while each return home gets a new home pilot that
 * is told how the last run ended. NoteEnding fills the list of runs, and that list feeds back into
 * play: it decides what he shops for and whether he goes for the boss. Play and FinishStage repeat
 * Act until their time or goal is reached, then let go of the stick.
 */
#include "playtest/pilot/Pilot.h"

#include <ranges>

#include "combat/map/Map.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "core/SceneIndex.h"
#include "enemies/bosses/Boss.h"
#include "home/player/Player.h"
#include "home/wallet/CurrencyManager.h"
#include "playtest/Campaigns.h"

namespace playtest {

namespace {

constexpr int kRunsToRecover = 2;

bool IsLastBossDead() {
  static const std::size_t lastGate = CampaignStages() - 1;
  // The size is tested first, since the record may hold fewer gates than the campaign has stages.
  return Record().gates.size() > lastGate && Record().gates[lastGate].isComplete;
}

Ending EndingOfStage() {
  // Tested before the rest, so a dead boss is a win whatever the stage's state or the hunter's own
  // fate. An ended stage with a living hunter counts as light out.
  if (Stage().currentMap->boss->isDead()) return Ending::Win;
  if (Stage().State != CombatSceneState::EndGame) return Ending::None;
  return Player::instance->isDead ? Ending::Death : Ending::LightOut;
}

}  // namespace

void Pilot::Play(double seconds) {
  // The clock is read between decisions, so the last one may run somewhat past the end.
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !IsLastBossDead();) Act();
  driver_.Stick(Vec2(0));
}

bool Pilot::FinishStage(double mostSeconds) {
  const double end = Time::RealNow() + mostSeconds;
  while (Scenes::ActiveIndex() == kCombatScene && Time::RealNow() < end) Act();
  driver_.Stick(Vec2(0));
  return Scenes::ActiveIndex() != kCombatScene;
}

void Pilot::Act() {
  if (Scenes::ActiveIndex() == kCombatScene) {
    // Dropped here so that the next time at home starts with no places visited and no shopping
    // list.
    home_.reset();
    stage_.goesForTheBoss = !WasJustBeaten();
    stage_.Act();
    NoteEnding();
  } else if (Scenes::ActiveIndex() == kHomeScene && home_) {
    home_->Act();
  } else {
    if (Scenes::ActiveIndex() == kHomeScene) home_.emplace(driver_, runs_.empty() ? Ending::None : runs_.back().ending);
    driver_.Step();
  }
}

// After a death he gathers loot for a couple of runs before he tries again.
bool Pilot::WasJustBeaten() const {
  // After a death come two runs without the boss. With Death, LightOut the death is still among
  // the last two; one more LightOut pushes it out.
  const auto recent = runs_ | std::views::reverse | std::views::take(kRunsToRecover);
  return std::ranges::count(recent, Ending::Death, &Run::ending) > 0;
}

// Noted anew until the scene ends, since pick-ups go on arriving.
void Pilot::NoteEnding() {
  const CurrencyManager* wallet = CurrencyManager::instance;
  if (!wallet || !CombatScene_GameManager::Instance || !Stage().currentMap || EndingOfStage() == Ending::None) return;
  // The first note about a stage adds a run, and later ones for the same manager overwrite it, so
  // a stage is listed once.
  if (std::exchange(noted_, &Stage()) != &Stage()) runs_.emplace_back();
  // The run is replaced whole, which empties statLevels; otherwise the loop below would append the
  // levels again at each note.
  Run& run = runs_.back() = {.stage = Stage().IdMap,
                             .ending = EndingOfStage(),
                             .endedAt = Time::RealNow(),
                             .distance = std::min(wallet->currentDistance, 1.0f),
                             .essences = wallet->essencesPerSection,
                             .runes = wallet->runesPerSection,
                             .weapon = Activity().currentWeapon,
                             .weaponLevel = Record().weapons.at(Activity().currentWeapon).level};
  for (const Data::_Stat& stat : Record().stats) run.statLevels.push_back(stat.level);
}

}  // namespace playtest
