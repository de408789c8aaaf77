/*
 * Fills a chest while the walker stays in its zone, then plays its opening once as a timed
 * routine. Trigger runs the fill and Exit stops it, while progress keeps what was reached. When
 * the fill gets to 1, Open throws out the item, releases it to fly to the walker, reports the
 * chest to Tutorials and destroys the chest.
 */
#include "home/tutorial/PrologueChest.h"

#include "core/pools/Pooling.h"
#include "core/sound/AudioManager.h"
#include "home/tutorial/ProlougeProps.h"
#include "home/tutorial/Tutorials.h"

namespace home {

namespace {

constexpr int kTimePerSecond = 7;

constexpr float kLidDegrees = -90;
constexpr float kLidSeconds = 0.5f;
constexpr float kJumpHeight = 2;
constexpr float kJumpSeconds = 0.25f;
constexpr float kBodyShrinkSeconds = 0.25f;
constexpr float kLingerSeconds = 1;
constexpr float kZoneShrinkSeconds = 0.5f;

}  // namespace

void PrologueChest::Describe(Schema<PrologueChest>& schema) {
  FIELDS(schema, chestid, time, progress, isComplete, earnObject, droppoint, chestObject, chestPivot, dissapereParticle,
         material, col, visibleTarget, Indicator, beckon);
}

void PrologueChest::Trigger() {
  // Whole division: a time of 20 gives 2 s, and anything below 7 gives 0. A fill resumed at 0.5
  // spends all of those seconds on the remaining half.
  const int seconds = time / kTimePerSecond;
  unlockId.Cancel();
  unlockId = tween::Number(this, progress, 1, static_cast<float>(seconds), [this](float value) {
    material->_FillAmount = progress = value;
    // Triggering a full chest again would reach 1 again, so isComplete lets Open start just once.
    if (value >= 1 && !std::exchange(isComplete, true)) Start(Open());
  });
}

Routine PrologueChest::Open() {
  col->SetEnabled(false);
  beckon->SetActive(false);
  tween::Spin(this, *chestPivot, kForward, kLidDegrees, kLidSeconds).With(Ease::OutBounce);
  co_await Seconds(kLidSeconds);

  AudioManager::instance->PlayUISound("Unlock");
  const Ref<Object> item = &Pooling::Spawn(*earnObject, Position());
  tween::Jump(this, *item, droppoint->Position(), kJumpHeight, kJumpSeconds).With(Ease::OutQuart);
  co_await Seconds(kJumpSeconds);

  dissapereParticle->SetActive(true);
  tween::Scale(this, *chestObject, 0, kBodyShrinkSeconds).With(Ease::OutBack);
  co_await Seconds(kBodyShrinkSeconds);

  // Set after the jump has ended, since the item's own flight would otherwise move it at the same
  // time.
  item->Get<ProlougeProps>()->canMove = true;
  Tutorials::instance->UnlockChest(chestid);
  co_await Seconds(kLingerSeconds);

  tween::Scale(this, Owner(), 0, kZoneShrinkSeconds).With(Ease::OutBack).Then([this] { Owner().Destroy(); });
}

}  // namespace home
