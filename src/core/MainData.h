#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "core/Prelude.h"

// The saved player record. Field names are the JSON keys; a new field is also listed in MainData.cpp.
namespace Data {

// Flags are ints that hold 0 or 1, but for isFinishTutorialGamePlay.
struct PlayerActivity {
  std::string date;  // the last stamp of the network clock; empty when there is none
  int finishPrologue = 0;
  int finishTutorial = 0;
  int lastTask = 0;
  int haverating = 0;
  int currentWeapon = 0;
  int staterpack = 0;
  int defeatBoss = 0;
  int firstPlay = 0;  // 0 before the first start, 1 after it, 2 after the silver claim's first visit
  int spinCount = 0;
  int idleLevel = 0;  // unused; stored records have it
  int playedSession = 0;
  bool isFinishTutorialGamePlay = false;
  int ticket = 0;
  int rewardBooster = 0;
  int rewardChest = 0;
  int rewardSilver = 0;
  int currentWorld = 0;
  int explore = 0;
};

struct DailyMissionTask {
  float progress = 0;
  bool hadClaim = false;
};

struct TicketReward {
  bool canClaim = false;
  bool hadClaim = false;
};

struct Currencies {
  float amount = 0;
};

struct _Stat {
  int level = 0;
  int costLevel = 0;
};

struct _Weapon {
  bool isUnlock = false;
  int level = 0;
};

struct Task {
  bool isDone = false;
};

struct Base {
  bool isUnlock = false;
};

struct BaseZone {
  bool finish = false;
  int require = 0;
  float progress = 0;
};

struct GateZone {
  bool finish = false;
};

struct _Gate {
  int claimTime = 10800;  // seconds
  bool canClaim = false;
  bool haveClaim = false;
  bool haveReward = false;
  bool isUnlock = false;
  bool isComplete = false;
  float best = 0;
};

struct IdleLevel {
  int idlelevel = 0;
  int idlestoragelevel = 0;
};

class MainData {
 public:
  // Load replaces the whole record, so keep no reference into it across a wait.
  static MainData& Instance();

  // Stores the whole record; it reaches the disk at the end of the frame.
  void Save() const;
  static void Load();

  static void SaveData(std::string text);
  static std::string LoadData();

  std::string ToJson() const;

  // An unknown key is ignored and a missing one reads as zero. Throws when the text is not JSON or a type is wrong.
  static MainData FromJson(const std::string& text);

  // Whether anything in it is not zero, false or empty. Every record that the game stores does hold something.
  bool HoldsProgress() const;

  // Throws when these preferences hold no record, one that cannot be read, or one in which everything is zero, false
  // or empty (an empty text among them).
  static void CheckStored(const nlohmann::json& preferences);

  PlayerActivity playerActivity;
  std::vector<DailyMissionTask> dailyMissionTask;
  std::vector<TicketReward> ticketRewards;
  std::vector<Currencies> currencies;
  std::vector<_Stat> stats;
  std::vector<_Weapon> weapons;
  std::vector<Task> tasks;
  std::vector<Base> bases;
  std::vector<BaseZone> basezone;
  std::vector<GateZone> gatezone;
  std::vector<_Gate> gates;
  IdleLevel idleLevel;
};

// Appends fresh rows until the list has `length` of them. A saved list never shrinks.
template <class Row>
void GrowTo(std::vector<Row>& rows, std::size_t length) {
  if (rows.size() < length) rows.resize(length);
}

// The row at a fixed index, also before the list's owner has grown it.
template <class Row>
Row& RowOf(std::vector<Row>& rows, std::size_t index) {
  GrowTo(rows, index + 1);
  return rows.at(index);
}

}  // namespace Data

namespace core {

// Short for the record, and for the part of it that is asked for most.
inline Data::MainData& Record() { return Data::MainData::Instance(); }
inline Data::PlayerActivity& Activity() { return Record().playerActivity; }

}  // namespace core
