#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace Halvik::Common {

// The topics of the bus, with the payload of those that carry one.
struct EventName {
  static constexpr std::string_view PlayerOutSafeZone = "PlayerOutSafeZone";
  static constexpr std::string_view PlayerGoIntoBossZone = "PlayerGoIntoBossZone";
  static constexpr std::string_view DropHandle = "DropHandle";  // bool: the player is moving
  static constexpr std::string_view BossDie = "BossDie";
  static constexpr std::string_view GetEssences = "GetEssences";  // int amount
  static constexpr std::string_view GetRunes = "GetRunes";        // int amount
  static constexpr std::string_view PlayerEndGame = "PlayerEndGame";
  static constexpr std::string_view SpawnMap = "SpawnMap";
  static constexpr std::string_view LoadingCombatDone = "LoadingCombatDone";
  static constexpr std::string_view PlayerInChestZone = "PlayerInChestZone";  // float progress
  static constexpr std::string_view PlayerOutChestZone = "PlayerOutChestZone";
  static constexpr std::string_view ReturnBase = "ReturnBase";  // bool
  static constexpr std::string_view GetBoosterPowerUp = "GetBoosterPowerUp";
  static constexpr std::string_view GetChestInGame = "GetChestInGame";  // the ChestZone
  static constexpr std::string_view LoadMapDone = "LoadMapDone";
  static constexpr std::string_view PlayerEffectUpdate = "PlayerEffectUpdate";
  static constexpr std::string_view PlayerInDoorSystem = "PlayerInDoorSystem";  // float progress
  static constexpr std::string_view PlayerOutDoorSystem = "PlayerOutDoorSystem";
};

}  // namespace Halvik::Common

namespace core {

using Halvik::Common::EventName;

}  // namespace core
