/*
 * Draws silver from the wallet into a plot and has its base built when nothing is left to pay.
 * Unlock runs a number from the remaining price down to zero, and each update hands the whole
 * silver it fell by to Pay, which charges what the wallet can give, shows the new state and saves
 * it. When `require` reaches zero, Complete saves the plot as finished, removes it and starts the
 * reveal on the target's Bases.
 */
#include "home/plots/UnlockBase.h"

#include "core/MainData.h"
#include "core/pools/Pooling.h"
#include "core/sound/AudioManager.h"
#include "core/utilities/NearestValid.h"
#include "home/plots/Bases.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/wallet/CurrencyManager.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr float kSecondsBetweenCoins = 0.1f;
constexpr float kCoinHeight = 4;
constexpr float kCoinRiseSeconds = 0.5f;
constexpr float kCoinFallSeconds = 0.25f;

constexpr float kSunkHeight = -2;
constexpr float kBorderSinkSeconds = 0.5f;
constexpr float kNeighborSinkSeconds = 0.25f;

}  // namespace

void UnlockBase::Describe(Schema<UnlockBase>& schema) {
  FIELDS(schema, target, borderList, deactiveBorder, neighborBorder, requireText, require, maxrequire, time,
         silverObject, timeSinceSpawn);
}

void UnlockBase::OnFirstFrame() {
  UnlockZone::OnFirstFrame();
  MoveToNearestValid(require, 0, maxrequire, "What a plot still costs");
  MoveToNearestValid(progress, 0.0f, 1.0f, "A plot's progress");
  // Nothing left to pay and no progress means a plot not yet begun: with a maxrequire of 500 it
  // starts at 500. With progress above 0 the zero stands.
  if (require == 0 && progress == 0) require = maxrequire;
  ShowProgress(progress);
  ShowPrice();

  // A target that is already switched on, as BaseManager does for unlocked bases, counts as paid
  // even if `finish` is not set.
  const bool built = target && target->IsActiveSelf();
  if (!finish && !built) return;
  if (Object* border = OwnBorder()) border->SetActive(false);
  if (neighborBorder) neighborBorder->SetActive(false);
  Owner().Destroy();
}

void UnlockBase::Trigger() {
  UnlockZone::Trigger();
  if (id == 0) EndTutorialStep();
}

void UnlockBase::EndTutorialStep() const {
  if (TutorialStep::IsDone(TutorialStep::kFirstPlot)) return;
  TutorialStep::End(TutorialStep::kFirstPlot);
  Tutorials::instance->guide->Continue(TutorialGuide::Errand::PayPlot);  // no arrow while he pays
  Analytics::Send("Tutorial11_End");
}

void UnlockBase::Exit() {
  UnlockZone::Exit();
  Store();
}

void UnlockBase::Unlock() {
  // An active target means that the base stands or its reveal is under way, so nothing more is
  // charged.
  if (!target || target->IsActive()) return;
  // Each update asks only for its own stretch, so what the wallet could not pay is not made up for later in the visit.
  const auto price = static_cast<float>(require);
  // The length keeps the flow at `time` silver a second: 300 at 100 a second takes 3 seconds.
  filling_ = tween::Number(this, price, 0, price / time, [this, last = require](float value) mutable {
    const int next = TruncateToInt(value);
    // A fall from 300 to 297.6 truncates to 297 and asks for 3; `last` is then 297, so fractions
    // are carried on, not lost.
    Pay(std::exchange(last, next) - next);
    // If the wallet fell short, `require` is still above 0 when the number ends, and the next
    // Unlock starts from that rest.
    if (require == 0) Complete();
  });
}

// A balance of 99.6 counts as 100, one of 99.4 as 99.
int UnlockBase::SpendableSilver() { return TruncateToInt(std::round(CurrencyManager::GetCurrency(Tag::Silver))); }

void UnlockBase::Pay(int due) {
  const int balance = SpendableSilver();
  if (balance <= 0) return;

  timeSinceSpawn += Time::Delta();
  // At most one coin an update: coins mark the passing of time, not the amount paid.
  if (timeSinceSpawn >= kSecondsBetweenCoins) {
    Spawn3DCurrency();
    timeSinceSpawn = 0;
  }

  // With 8 due and 5 in the wallet, 5 are charged and the other 3 stay in `require`.
  const int charge = std::min(due, balance);
  CurrencyManager::SubStractCurrencyZone(Tag::Silver, static_cast<float>(charge));
  require -= charge;
  // With 350 of 500 left, the progress is 0.3.
  ShowProgress(1 - static_cast<float>(require) / static_cast<float>(maxrequire));
  ShowPrice();
  Store();
}

void UnlockBase::ShowPrice() {
  if (requireText) requireText->text = fmt::format("{} <sprite=0>", require);
}

void UnlockBase::Store() const {
  // Replaces the row's three values together, so they are always saved from the same moment.
  Data::RowOf(Record().basezone, id) = {.finish = finish, .require = require, .progress = progress};
  Record().Save();
}

void UnlockBase::Spawn3DCurrency() {
  AudioManager::instance->PlayBaseSound("Sell", /*canpitch=*/true);
  const Ref<Object> coin = &Pooling::Spawn(*silverObject, Flat(Position()));
  const Tween spin =
      tween::Spin(this, *coin, kUp, Random::Range(0.0f, 360.0f), kCoinRiseSeconds).Forever(Tween::Loop::Restart);
  tween::MoveLocalY(this, *coin, kCoinHeight, kCoinRiseSeconds).With(Ease::OutBack).Then([this, coin, spin] {
    tween::MoveLocalY(this, *coin, 0, kCoinFallSeconds).Then([coin, spin] {
      // The spin repeats without end, so it has to be cancelled before the coin goes back, or it
      // would keep turning in the pool.
      spin.Cancel();
      Pooling::ReturnToPool(*coin);
    });
  });
}

void UnlockBase::Complete() {
  finish = true;
  // Saved before the reveal, whose own save comes only at its end.
  Store();
  Vanish();
  if (target) {
    if (id == 0 && TutorialStep::IsDue(TutorialStep::kUpgradeWeapon)) Tutorials::instance->UpgradeFirstWeaponTutorial();
    // The plot with id 0 reports as Unlock_Base_2.
    Analytics::Send(fmt::format("Unlock_Base_{}", id + 2));
    target->SetActive(true);
    target->Get<Bases>()->UnlockAnimation();
  }
  Sink(neighborBorder, kNeighborSinkSeconds);
  Sink(OwnBorder(), kBorderSinkSeconds);
}

// An empty list means no border; otherwise deactiveBorder must be a valid index, since at()
// throws.
Object* UnlockBase::OwnBorder() const { return borderList.empty() ? nullptr : borderList.at(deactiveBorder).Get(); }

void UnlockBase::Sink(Ref<Object> border, float seconds) {
  // The callback holds its own copy of the reference, as it runs after this call has returned. An
  // empty one is skipped, so Complete need not check.
  if (border) tween::MoveY(this, *border, kSunkHeight, seconds).Then([border] { border->SetActive(false); });
}

}  // namespace home
