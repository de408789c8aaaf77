/*
 * Fills the zone while a walker who has won its stage waits, then opens the portal behind it.
 * Unlock starts a tween that feeds ShowProgress and ends in Complete, which saves the zone as
 * finished, lets it vanish and reveals the portal. Leaving cancels the tween but keeps the
 * progress reached.
 */
#include "home/portals/UnlockGate.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "home/claim/ClaimSilver.h"
#include "home/portals/Gate.h"
#include "home/ui/UIManager.h"
#include "home/world/GameplayManager.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

// Has to stay below the one second for which a vanishing zone lingers, because the zone's own
// timer sends the camera back.
constexpr float kLookSeconds = 0.75f;

constexpr float kSunkHeight = -2;
constexpr float kSinkSeconds = 1;
constexpr float kSecondsBetweenPieces = 0.2f;

// The manager runs this: it takes longer than a finished zone lasts.
Routine OpenCrossing(std::vector<Ref<Object>> barriers, std::vector<Ref<Object>> openings) {
  // The lists are taken by value, so they outlive the zone. Moves overlap: three barriers start at
  // about 0, 0.2 and 0.4 seconds, and the first opening appears at about 0.6.
  for (const Ref<Object>& barrier : barriers) {
    tween::MoveY(GameplayManager::instance, *barrier, kSunkHeight, kSinkSeconds).With(Ease::OutBounce);
    co_await Seconds(kSecondsBetweenPieces);
  }
  for (const Ref<Object>& opening : openings) {
    opening->SetActive(true);
    co_await Seconds(kSecondsBetweenPieces);
  }
}

}  // namespace

void UnlockGate::Describe(Schema<UnlockGate>& schema) { FIELDS(schema, gate, time, finalGate, deactive, active); }

void UnlockGate::OnFirstFrame() {
  UnlockZone::OnFirstFrame();
  // ZoneManager has set finish by now. A portal that is already showing leaves the zone nothing to
  // do either.
  if (finish || (gate && gate->IsActive())) Owner().Destroy();
}

bool UnlockGate::IsStageWon() const { return Data::RowOf(Record().gates, id).isComplete; }

void UnlockGate::Exit() {
  UnlockZone::Exit();
  if (IsStageWon()) Record().Save();
}

void UnlockGate::Unlock() {
  if (!IsStageWon()) return UIManager::instance->ShowPopup("Complete Previous Stage !");
  if (!gate || gate->IsActive()) return;
  // Kept in filling_ so that the base's Exit can cancel it when he leaves.
  filling_ =
      tween::Number(this, progress, 1, time, [this](float value) { ShowProgress(value); }).Then([this] { Complete(); });
}

void UnlockGate::Complete() {
  // Saved before anything is shown. GateManager opens portal id + 1 from this flag at the next
  // start, so quitting before MarkPortalOpen does not lose the portal.
  Data::RowOf(Record().gatezone, id).finish = finish = true;
  Record().Save();
  Vanish();
  if (!gate) return;
  Analytics::Send(fmt::format("Unlock_Portal_{}", gate->Get<Gate>()->id + 2));
  ShowPortal();
  MarkPortalOpen();
  ++ClaimSilver::instance->activeGateCount;
  ClaimSilver::instance->UnlockNewGate();
  AudioManager::instance->PlayBaseSound("Complete", /*canpitch=*/false);
  UIManager::instance->ShowPopup("New Portal Unlocked");
}

void UnlockGate::ShowPortal() {
  gate->SetActive(true);
  if (id == kCrossingId) {
    finalGate->SetActive(true);
    GameplayManager::instance->Start(OpenCrossing(deactive, active));
  } else {
    GameplayManager::instance->LookAt(*gate);
    After(kLookSeconds, [] { GameplayManager::instance->GoBack(); });
  }
}

void UnlockGate::MarkPortalOpen() const {
  std::vector<Data::_Gate>& rows = Record().gates;
  // The last zone has no row after its own and marks that one instead: with five rows, id 3 marks
  // row 4 and so does id 4.
  rows.at(id + 1 < std::ssize(rows) ? id + 1 : id).isUnlock = true;
  Record().Save();
}

void UnlockGate::ShowCrossingOpen() {
  finalGate->SetActive(true);
  // Goes straight to the end state of OpenCrossing, with no sinking or waiting.
  for (Object* barrier : deactive) barrier->SetActive(false);
  for (Object* opening : active) opening->SetActive(true);
}

}  // namespace home
