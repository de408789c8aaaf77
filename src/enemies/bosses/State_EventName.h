/*
 * Holds the names by which clip events reach the state that a boss is in. A clip calls a method of
 * the boss, the method hands one of these names to the state machine's TriggerEvent, and the state
 * can tell from the text what has happened. The members are static constants, so no instance is
 * needed.
 */
#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace combat {

// What a boss passes on to its current state when a clip event comes.
struct State_EventName {
  // BatBoss sends these four, one from each of its clip methods. The names don't always match: its
  // Attack1_End sends BatBoss_Attack1_AttackEnd.
  static constexpr std::string_view BatBoss_Attack1_EndCharging = "BatBoss_Attack1_EndCharging";
  // This text is also the beginning of the other three, so names must be compared whole and not by
  // how they start.
  static constexpr std::string_view BatBoss_Attack1 = "BatBoss_Attack1";
  static constexpr std::string_view BatBoss_Attack1_StartCharging = "BatBoss_Attack1_StartCharging";
  static constexpr std::string_view BatBoss_Attack1_AttackEnd = "BatBoss_Attack1_AttackEnd";
  // The attack's number is part of the text, which keeps the end of attack 1 distinct from the end
  // of attack 2.
  static constexpr std::string_view ZombieKing_Attack1_AttackEnd = "ZombieKing_Attack1_AttackEnd";
  static constexpr std::string_view ZombieKing_Attack1_EndCharging = "ZombieKing_Attack1_EndCharging";
  static constexpr std::string_view ZombieKing_Attack2_AttackEnd = "ZombieKing_Attack2_AttackEnd";
  static constexpr std::string_view ZombieKing_Attack2_EndCharging = "ZombieKing_Attack2_EndCharging";
  static constexpr std::string_view GolemBoss_ActiveEnd = "GolemBoss_ActiveEnd";
  static constexpr std::string_view GolemBoss_Charging_End = "GolemBoss_Charging_End";
  // This name and the next carry no boss's name, unlike the others here, so the text alone doesn't
  // tell whose event it is.
  static constexpr std::string_view PrepareToShoot = "PrepareToShoot";
  static constexpr std::string_view StopShooting = "StopShooting";
  static constexpr std::string_view Vampire_Action_Start = "Vampire_Action_Start";
  static constexpr std::string_view Vampire_Teleport = "Vampire_Teleport";
  static constexpr std::string_view Vampire_Teleport_End = "Vampire_Teleport_End";
  static constexpr std::string_view Vampire_Attack2_Prepare_End = "Vampire_Attack2_Prepare_End";
  static constexpr std::string_view Vampire_Attack2 = "Vampire_Attack2";
  static constexpr std::string_view Vampire_Attack3_Prepare_End = "Vampire_Attack3_Prepare_End";
  static constexpr std::string_view Vampire_Attack3_End = "Vampire_Attack3_End";
  static constexpr std::string_view ZombieChieftain_AttackEnd = "ZombieChieftain_AttackEnd";
  static constexpr std::string_view ZombieChieftain_AttackStart = "ZombieChieftain_AttackStart";
  static constexpr std::string_view ZombieChieftain_Attack_EndCharging = "ZombieChieftain_Attack_EndCharging";
  static constexpr std::string_view ZombieChieftain_Summon = "ZombieChieftain_Summon";
  static constexpr std::string_view ZombieChieftain_End_Summon = "ZombieChieftain_End_Summon";
};

}  // namespace combat
