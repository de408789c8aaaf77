/*
 * Buys up one currency for silver and dresses the sale with flying pieces. A visit leads through
 * Act to SellCurrencies, which empties that currency and starts PayOut; this credits the silver
 * first and then tosses pieces, each of which pops a coin where it lands. OnFrame runs the pulse
 * separately, from the wallet's balance alone.
 */
#include "home/sell/Sell.h"

#include "core/pools/Pooling.h"
#include "core/sound/AudioManager.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/ui/UIManager.h"
#include "home/ui/UIPositionManager.h"
#include "home/wallet/CurrencyManager.h"
#include "home/world/GameplayManager.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr int kPieces = 5;
constexpr float kSecondsBetweenPieces = 0.1f;
constexpr float kTossHeight = 1;
constexpr float kTossSeconds = 0.5f;
constexpr float kSilverShrinkSeconds = 2;
constexpr float kSilverTurnSeconds = 0.15f;
constexpr float kPulseSeconds = 0.7f;  // each way

int CurrencyOf(Sell::Selltype type) { return type == Sell::Selltype::type2 ? Tag::Runes : Tag::Essences; }

void EndTutorialStep() {
  if (!TutorialStep::IsDue(TutorialStep::kSale)) return;
  TutorialStep::End(TutorialStep::kSale);
  Tutorials::instance->UpgradePopup();
  Analytics::Send("Tutorial_Step6_End");
  Analytics::Send("Tutorial_Step7_Start");
}

}  // namespace

void Sell::Describe(Schema<Sell>& schema) {
  FIELDS(schema, selltype, target, silver, redgem, rune, childObject, bigScale, isScale);
}

void Sell::OnFrame() {
  const bool hasWares = CurrencyManager::GetCurrency(CurrencyOf(selltype)) > 0;
  // Goes on only when the answer has changed, so the endless pulse is started once and not anew
  // each frame.
  if (std::exchange(isScale, hasWares) == hasWares) return;
  if (hasWares) {
    pulse_ = tween::Scale(this, *childObject, bigScale, kPulseSeconds).Forever(Tween::Loop::BackAndForth);
  } else {
    pulse_.Cancel();
    // A cancelled pulse can stop at any size between normal and bigScale.
    childObject->SetLocalScale(1);
  }
}

void Sell::SellCurrencies(Selltype type) {
  const int currency = CurrencyOf(type);
  const bool runes = currency == Tag::Runes;
  const CurrencyManager& wallet = *CurrencyManager::instance;
  const float amount = CurrencyManager::GetCurrency(currency);
  const float proceeds = amount * (runes ? wallet.runesValue : wallet.essencesValue);
  // Leaves before anything is taken, both for an empty purse and for a value of zero. Otherwise 12
  // essences at 1.5 silver each bring in 18.
  if (proceeds <= 0) return;
  // The whole amount goes before the payout starts, so a second visit during the show finds
  // nothing left to sell.
  CurrencyManager::SubStractCurrency(currency, amount);
  Analytics::Send(runes ? "Sell_Currencies_Runes" : "Sell_Currencies_Essences");
  Start(PayOut(runes ? rune : redgem, proceeds));
}

Routine Sell::PayOut(Asset<Template> piece, float amount) {
  // Credited ahead of the first wait, so a show that is cut short costs him no silver.
  CurrencyManager::AddCurrency(Tag::Silver, amount);
  EndTutorialStep();
  // The number of pieces does not depend on the amount. Five waits of 0.1 seconds match the length
  // of one toss, so the silver icons start at about the time the first piece lands.
  for (int i = 0; i < kPieces; ++i) {
    Toss(*piece);
    co_await Seconds(kSecondsBetweenPieces);
  }
  UIManager::instance->AnimateIcons(UIManager::instance->SilverIcon, *UIPositionManager::instance->silverUI);
}

void Sell::Toss(const Template& piece) {
  AudioManager::instance->PlayBaseSound("Sell", /*canpitch=*/true);
  const Ref<Object> tossed = &Pooling::Spawn(piece, GameplayManager::instance->player->Position());
  tween::Jump(this, *tossed, target->Position(), kTossHeight, kTossSeconds).Then([this, tossed] {
    // The coin appears at the target just as the piece goes back to its pool.
    PopSilver();
    Pooling::ReturnToPool(*tossed);
  });
}

void Sell::PopSilver() {
  const Ref<Object> coin = &Pooling::Spawn(*silver, target->Position());
  // Turns the coin to the camera's rotation early in its shrink, while it is still large enough to
  // see.
  tween::Rotate(this, *coin, GameplayManager::instance->maincam->Owner().Rotation(), kSilverTurnSeconds);
  tween::Scale(this, *coin, 0, kSilverShrinkSeconds).Then([coin] {
    Pooling::ReturnToPool(*coin);
    coin->SetLocalScale(1);  // plots and the tavern take theirs from the same pool
  });
}

}  // namespace home
