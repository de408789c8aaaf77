/*
 * Holds what every filling zone shares: each fill value goes to both progress and the marker, and
 * leaving or vanishing cancels the tween in filling_.
 */
#include "home/plots/UnlockZone.h"

namespace home {

namespace {

constexpr float kShrinkSeconds = 0.5f;
constexpr float kLingerSeconds = 1;

}  // namespace

void UnlockZone::Describe(Schema<UnlockZone>& schema) {
  FIELDS(schema, id, progress, finish, col, material);
  schema.Readout<&UnlockZone::IsMouseUp>("IsMouseUp");
}

void UnlockZone::Exit() {
  VisitZone::Exit();
  filling_.Cancel();
}

void UnlockZone::ShowProgress(float value) { material->_FillAmount = progress = value; }

void UnlockZone::Vanish() {
  isPlayerInZone = false;
  filling_.Cancel();
  // Switched off at once, while the object outlives its half-second shrink by another half.
  col->SetEnabled(false);
  tween::Scale(this, Owner(), 0, kShrinkSeconds).With(Ease::InBack);
  After(kLingerSeconds, [this] { Owner().Destroy(); });
}

}  // namespace home
