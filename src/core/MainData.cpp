/*
 * Turns the player record into JSON text and back, and holds the one live copy of it. VisitFields
 * lists the fields of each record type, and Write, Read and HoldsProgress walk that list,
 * recursing through lists and nested records, so the three agree on keys and order. Save runs
 * ToJson and then SaveData; Load runs LoadData and FromJson and then swaps in the result.
 * CheckStored puts stored preferences through the same reading without touching the live record.
 */
#include "core/MainData.h"

#include <fmt/compile.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/Prelude.h"
#include "engine/base/Numbers.h"
#include "engine/platform/Preferences.h"

namespace Data {
namespace {

using engine::Preferences;
using nlohmann::json;

// Existing saves are found under this key, so another name would make Load find no text.
constexpr const char* kKey = "mainData";

// Null until Instance is first called or Load finds a text. Load also sets it back to null when
// nothing is stored, and the next Instance call then builds a record with default values.
std::unique_ptr<MainData> current;

// Shows `visit` each stored field of a record, by name and in stored order.
template <class Record, class Visitor>
void VisitFields(Record& record, Visitor&& visit) {
  using R = std::remove_const_t<Record>;
// The member's name becomes the JSON key, so renaming a member loses its value in existing saves:
// the old key is ignored and the new one reads as zero.
#define FIELD(name) visit(#name, record.name)
  if constexpr (std::same_as<R, MainData>) {
    FIELD(playerActivity), FIELD(dailyMissionTask), FIELD(ticketRewards), FIELD(currencies), FIELD(stats);
    FIELD(weapons), FIELD(tasks), FIELD(bases), FIELD(basezone), FIELD(gatezone), FIELD(gates), FIELD(idleLevel);
  } else if constexpr (std::same_as<R, PlayerActivity>) {
    FIELD(date), FIELD(finishPrologue), FIELD(finishTutorial), FIELD(lastTask), FIELD(haverating);
    FIELD(currentWeapon), FIELD(staterpack), FIELD(defeatBoss), FIELD(firstPlay), FIELD(spinCount), FIELD(idleLevel);
    FIELD(playedSession), FIELD(isFinishTutorialGamePlay), FIELD(ticket), FIELD(rewardBooster), FIELD(rewardChest);
    FIELD(rewardSilver), FIELD(currentWorld), FIELD(explore);
  } else if constexpr (std::same_as<R, DailyMissionTask>) {
    FIELD(progress), FIELD(hadClaim);
  } else if constexpr (std::same_as<R, TicketReward>) {
    FIELD(canClaim), FIELD(hadClaim);
  } else if constexpr (std::same_as<R, Currencies>) {
    FIELD(amount);
  } else if constexpr (std::same_as<R, _Stat>) {
    FIELD(level), FIELD(costLevel);
  } else if constexpr (std::same_as<R, _Weapon>) {
    FIELD(isUnlock), FIELD(level);
  } else if constexpr (std::same_as<R, Task>) {
    FIELD(isDone);
  } else if constexpr (std::same_as<R, Base>) {
    FIELD(isUnlock);
  } else if constexpr (std::same_as<R, BaseZone>) {
    FIELD(finish), FIELD(require), FIELD(progress);
  } else if constexpr (std::same_as<R, GateZone>) {
    FIELD(finish);
  } else if constexpr (std::same_as<R, _Gate>) {
    FIELD(claimTime), FIELD(canClaim), FIELD(haveClaim), FIELD(haveReward), FIELD(isUnlock), FIELD(isComplete);
    FIELD(best);
  } else {
    // Only IdleLevel is left here. A new record type needs a branch of its own above, or it lands
    // here and fails to compile for want of these fields.
    FIELD(idlelevel), FIELD(idlestoragelevel);
  }
#undef FIELD
}

// JSON has no infinity, and a record that held one could not be read back.
float Storable(double number) {
  // A stored 1e300 becomes the largest float, about 3.4e38. NaN is tested first because clamp
  // compares, and each comparison with NaN is false, so it would pass through unchanged.
  constexpr double kLargest = std::numeric_limits<float>::max();
  return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

// Written by hand, without a JSON tree: the record is saved many times in a frame while pick-ups pour in.
template <class T>
void Write(const T& value, std::string& text) {
  // Strings are tested before ranges because a string is itself a range and would be written as a
  // list of characters.
  if constexpr (std::same_as<T, std::string>) {
    // The library does the quoting and escaping. The replace handler swaps invalid UTF-8 for a
    // replacement character, where the default one would throw and stop the save.
    text += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
  } else if constexpr (std::same_as<T, float>) {
    fmt::format_to(std::back_inserter(text), FMT_COMPILE("{}"), Storable(value));
  } else if constexpr (std::integral<T>) {
    // A bool is integral too and comes out as true or false, which is the form that Read demands
    // for it.
    fmt::format_to(std::back_inserter(text), FMT_COMPILE("{}"), value);
  } else if constexpr (std::ranges::range<T>) {
    text += '[';
    for (const auto& row : value) {
      // The last character tells whether a row came before. No written value ends in an opening
      // bracket, so only the first row goes without a comma: [ then [1 then [1,2.
      if (text.back() != '[') text += ',';
      Write(row, text);
    }
    text += ']';
  } else {
    text += '{';
    VisitFields(value, [&text](std::string_view name, const auto& field) {
      text.append(text.back() == '{' ? "\"" : ",\"").append(name).append("\":");
      Write(field, text);
    });
    text += '}';
  }
}

// A null stands for a value that is missing.
template <class T>
void Read(const json& stored, std::string_view name, T& value) {
  static const json kMissing;
  // Gives true for the right type and false for null, on which the caller falls back to zero.
  // Anything else throws with the field's name.
  const auto expect = [&](bool rightType) {
    if (!rightType && !stored.is_null()) throw std::runtime_error(fmt::format("{} has the wrong type", name));
    return rightType;
  };
  if constexpr (std::same_as<T, std::string>) {
    value = expect(stored.is_string()) ? stored.get<std::string>() : "";
  } else if constexpr (std::same_as<T, bool>) {
    value = expect(stored.is_boolean()) && stored.get<bool>();
  } else if constexpr (std::same_as<T, int>) {
    // Going through double accepts 3.0 as well as 3.
    value = expect(stored.is_number()) ? engine::TruncateToInt(stored.get<double>()) : 0;
  } else if constexpr (std::same_as<T, float>) {
    value = expect(stored.is_number()) ? Storable(stored.get<double>()) : 0;
  } else if constexpr (std::ranges::range<T>) {
    // Rows are appended, so the list must be empty on entry, as it is in the new record that
    // FromJson passes. A null leaves it empty.
    if (!expect(stored.is_array())) return;
    for (const json& row : stored) Read(row, name, value.emplace_back());
  } else {
    expect(stored.is_object());
    VisitFields(value, [&stored](const char* key, auto& field) {
      // On a null, find gives end, so a null record has each of its fields read as missing.
      // Missing means zero and not the member's default: a gate stored without claimTime gets 0,
      // not 10800.
      const auto found = stored.find(key);
      Read(found == stored.end() ? kMissing : *found, key, field);
    });
  }
}

// Whether anything in the record is not zero, false or empty. Every save that the game writes holds some of the
// player's progress from the very first frame (the first play is marked before anything is saved), so a record that
// holds none is no save, whatever its keys are.
template <class T>
bool HoldsProgress(const T& value) {
  if constexpr (std::same_as<T, std::string>) {
    return !value.empty();
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value != T{};
  } else if constexpr (std::ranges::range<T>) {
    // Length alone does not count: a list whose rows are all zero holds nothing. A default gate
    // row does count, through its claimTime of 10800.
    return std::ranges::any_of(value, [](const auto& row) { return HoldsProgress(row); });
  } else {
    bool holds = false;
    VisitFields(value, [&holds](const char*, const auto& field) { holds = holds || HoldsProgress(field); });
    return holds;
  }
}

}  // namespace

// The qualified name reaches the template above; unqualified, the name would find this member
// instead.
bool MainData::HoldsProgress() const { return Data::HoldsProgress(*this); }

MainData& MainData::Instance() {
  if (!current) current = std::make_unique<MainData>();
  return *current;
}

void MainData::Save() const { SaveData(ToJson()); }

void MainData::Load() {
  const std::string text = LoadData();
  // FromJson finishes before the assignment, so a text that cannot be read throws and leaves the
  // live record as it was.
  current = text.empty() ? nullptr : std::make_unique<MainData>(FromJson(text));
}

void MainData::SaveData(std::string text) {
  Preferences::SetString(kKey, std::move(text));
  Preferences::Flush();
}

std::string MainData::LoadData() { return Preferences::GetString(kKey); }

std::string MainData::ToJson() const {
  // Only a head start against regrowth while writing; a longer record still fits.
  constexpr std::size_t kUsualLength = 4096;
  std::string text;
  text.reserve(kUsualLength);
  Write(*this, text);
  return text;
}

MainData MainData::FromJson(const std::string& text) {
  const json stored = json::parse(text);
  // Read takes null for a missing value, so without this check the text null would pass as a
  // record full of zeros.
  if (!stored.is_object()) throw std::runtime_error("the record is not a JSON object");
  MainData record;
  Read(stored, kKey, record);
  return record;
}

void MainData::CheckStored(const json& preferences) {
  // The game never stores preferences without a record, nor an empty record.
  const auto stored = preferences.find(kKey);
  if (stored == preferences.end()) throw std::runtime_error("it holds no record");
  if (!stored->is_string()) throw std::runtime_error("the record is not a text");
  const auto& text = stored->get_ref<const std::string&>();
  if (text.empty()) throw std::runtime_error("the record is empty");
  // Being readable is not enough: {} parses into a record of zeros and empty lists, and is refused
  // here.
  if (!FromJson(text).HoldsProgress()) throw std::runtime_error("the record holds nothing of a player's progress");
}

}  // namespace Data
