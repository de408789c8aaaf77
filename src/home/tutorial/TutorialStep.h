#pragma once

#include "core/MainData.h"
#include "core/Prelude.h"

namespace home {

// The steps of the home world's tutorial. Each number is a row of the saved `tasks`.
namespace TutorialStep {

inline constexpr int kMove = 0;
inline constexpr int kChests = 1;
inline constexpr int kLamp = 2;  // the last of the prologue
inline constexpr int kFirstRun = 3;
inline constexpr int kSale = 4;
inline constexpr int kOpenStats = 5;  // ends together with the next
inline constexpr int kBuyLight = 6;
inline constexpr int kCoreLoop = 7;
inline constexpr int kSecondRun = 8;  // the last of the tutorial proper
inline constexpr int kFirstPlot = 9;
inline constexpr int kUpgradeWeapon = 10;

inline bool IsDone(int step) { return Data::RowOf(Record().tasks, step).isDone; }

// Whether both the prologue and the tutorial proper are over. The two hints may still be to come.
inline bool IsThrough() { return Activity().finishPrologue == 1 && Activity().finishTutorial == 1; }

// Whether the step is the one after the last that is done.
inline bool IsDue(int step) { return !IsDone(step) && IsDone(step - 1); }

inline void MarkDone(int step) { Data::RowOf(Record().tasks, step).isDone = true; }

// Marks the step and saves, so that the next entry to the home world goes on from the one after it.
inline void End(int step) {
  MarkDone(step);
  Activity().lastTask = step + 1;
  Record().Save();
}

}  // namespace TutorialStep

}  // namespace home
