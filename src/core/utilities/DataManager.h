#pragma once

#include <string>

#include "core/Prelude.h"

namespace Halvik::Common {

enum class SaveKey { PlayerData, WeaponData, StatData, StateData };

// One stored text for each SaveKey, under that key's name.
struct DataManager {
  static void SaveData(SaveKey key, std::string data);
  static std::string LoadData(SaveKey key);
};

}  // namespace Halvik::Common
