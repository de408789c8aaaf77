/*
 * Declares the runs: functions that each carry out one trial, and OpenMutatedBundles, which takes
 * no trial and returns a Case.
 */
#pragma once

#include "Trial.h"
#include "core/Prelude.h"

namespace faults {

// Trades.cpp
void KillDuringTrade(Trial& trial);
void TradeOnBadDisk(Trial& trial);

// RandomPlay.cpp
void PlayAtRandom(Trial& trial);

// MutatedFiles.cpp
void LoadMutatedSave(Trial& trial);
void FetchMutatedCatalogue(Trial& trial);
void HearMutatedTime(Trial& trial);

// MutatedBundles.cpp
Case OpenMutatedBundles();

// Starts.cpp
void StartUnderChanges(Trial& trial);

}  // namespace faults
