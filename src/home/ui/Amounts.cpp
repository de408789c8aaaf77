/*
 * Turns amounts into short strings for the interface and colours prices by whether they can be
 * paid. The functions keep no state; ShowCrystalAndSilver alone reads the wallet, and takes both
 * balances afresh at each call.
 */
#include "home/ui/Amounts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/wallet/CurrencyManager.h"

namespace home {

namespace {

constexpr double kThousand = 1'000;
constexpr double kMillion = 1'000'000;
constexpr double kFirstShortenedAmount = 100'000;

constexpr Color kTooDear{1, 0, 0, 1};
constexpr Color kGreyedButton{Vec3(188 / 255.0f), 1};

}  // namespace

std::string FormatCurrency(float amount) {
  // The largest unit is tested first, since a million would also pass the test for thousands.
  // 250,000 gives 250K, while 99,000 is still written out whole.
  if (amount >= kMillion) return FormatWhole(amount / kMillion) + "M";
  if (amount >= kFirstShortenedAmount) return FormatWhole(amount / kThousand) + "K";
  return FormatWhole(amount);
}

std::string FormatDamage(float amount) {
  // Damage shortens from 1,000, a hundred times sooner than money, so 2,500 becomes 2.5K.
  if (amount >= kMillion) return FormatTenths(amount / kMillion) + "M";
  if (amount >= kThousand) return FormatTenths(amount / kThousand) + "K";
  return FormatWhole(amount);
}

std::string FormatPrice(float silver) { return FormatWhole(silver) + "<sprite=0>"; }

std::string FormatCrystalPrice(float crystal) { return FormatWhole(crystal) + "<sprite=1>"; }

void TintPrice(Text& price, bool affordable) { price.color = affordable ? kWhite : kTooDear; }

void TintPrice(Text& price, Image& button, bool affordable) {
  TintPrice(price, affordable);
  button.color = affordable ? kWhite : kGreyedButton;
}

void ShowCrystalAndSilver(Text& crystal, Text& silver) {
  crystal.text = FormatCurrency(CurrencyManager::GetCurrency(Tag::Crystal));
  silver.text = FormatCurrency(CurrencyManager::GetCurrency(Tag::Silver));
}

}  // namespace home
