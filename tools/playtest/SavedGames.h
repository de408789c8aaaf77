#pragma once

#include <filesystem>

#include "core/MainData.h"
#include "core/Prelude.h"

namespace playtest {

// Saved games to start from.
namespace SavedGames {

// Someone who is through the tutorial and the prologue, and has nothing else yet.
Data::MainData Graduate();

// Someone rich and strong, with that many portals open and all but the last of them won, and a base for each win.
Data::MainData Veteran(int portals);

// Puts the record into a data folder, for the next start.
void Store(const std::filesystem::path& folder, const Data::MainData& record);

}  // namespace SavedGames

}  // namespace playtest
