#pragma once

#include "core/Prelude.h"

namespace home {

// Runs the cool-downs of claimed bounties, in every scene and while the game is closed. Until the idle income is
// unlocked it also keeps the saved date; from then on IdleSystem does, and tells it of the time away.
class BountyManager : public Component {
 public:
  static inline Ref<BountyManager> instance;

  static void Describe(Schema<BountyManager>& schema) { FIELDS(schema, time); }
  void OnCreate() override { KeepFirstForGood(instance, this); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

  void CountDown(int index);  // one second off that gate's cool-down
  void IdleCountDown();       // AdsCD::idleTime, less one second, off all of them; the caller saves

  float time = 1;  // seconds to the next tick
};

}  // namespace home
