#pragma once

#include "enemies/bosses/Boss.h"

namespace combat {

// A boss that runs the player down and strikes him with trigger volumes, which its clips switch on.
class MeleeBoss : public StateDrivenBoss {
 public:
  // One frame of the chase. Returns true once it is near enough to strike.
  bool Chase(std::string_view animation);

  // Whether it has come within `distance` of the end of its way, which near a wall lies short of where it was sent.
  bool IsNearEndOfWay(float distance) const;

 protected:
  void TakeStats(const EnemyStat& stat) override;
};

// A trigger inside a boss that deals its blow when the player comes into it, or when it is switched on around him.
class BlowVolume : public Component {
 public:
  void OnCreate() override { boss = Owner().GetInParents<Boss>(); }
  void OnContactEnter(Collider& other) override { Strike(other); }

 protected:
  void Strike(const Collider& other) const;

 private:
  Ref<Boss> boss;
};

}  // namespace combat
