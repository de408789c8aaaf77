#pragma once

#include <optional>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/pilot/Pathfinder.h"

namespace playtest {

// Plays a stage by stick and taps, like a decent player: it makes for the boss, stops for fights that take a while,
// fetches what lies near its way, and dodges what it sees, a fifth of a second late; now and then it sees nothing.
class StagePilot {
 public:
  explicit StagePilot(Driver& driver) : driver_(driver) {}

  // Makes one decision and plays on until the next is due. For the combat scene only.
  void Act();

  // Whether he runs past the fights when that would just get him to the boss in time.
  bool goesForTheBoss = true;

 private:
  bool AnswerPopups();
  const Object& ChooseGoal() const;
  Vec3 WayToGoal();
  Vec3 WayInArena() const;
  void LookAtTheLamp();
  static bool ShouldStandAndFight();
  Vec3 Steer(const Vec3& wish);

  Driver& driver_;
  std::optional<Pathfinder> ground_;
  Ref<const Component> groundOf_;  // the stage that `ground_` has felt out
  std::vector<Ref<const Object>> unreachable_;
  Vec3 heading_{0};
  Generator whims_{0};
  int decisions_ = 0;
  bool distracted_ = false;
  bool hurrying_ = false;
};

}  // namespace playtest
