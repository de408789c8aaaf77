#pragma once

#include <string>

#include "core/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace home {

// How the home world writes and colours its numbers.

// A value that cannot be raised further.
inline constexpr Color kMaxedGreen{47 / 255.0f, 146 / 255.0f, 88 / 255.0f, 1};

// Whole below 100,000, then whole thousands with "K", and from 1,000,000 whole millions with "M".
std::string FormatCurrency(float amount);

// Whole below 1,000, then "K" and "M" with at most one decimal.
std::string FormatDamage(float amount);

// The whole number and its currency's icon.
std::string FormatPrice(float silver);
std::string FormatCrystalPrice(float crystal);

// White when the wallet can pay it, otherwise red on a greyed button.
void TintPrice(Text& price, bool affordable);
void TintPrice(Text& price, Image& button, bool affordable);

// Writes the balances into a panel's own counters.
void ShowCrystalAndSilver(Text& crystal, Text& silver);

}  // namespace home
