#pragma once

#include <cstdint>

namespace engine {

// Frame time, in seconds. "Real" time ignores the time scale; the wall clock is the platform's.
class Time {
 public:
  static constexpr float kFixedStep = 1.0f / 60;
  static constexpr float kLongestFrame = 0.1f;

  // Sums of frame times fall a hair short of round figures; a wait counts as over when it is this close.
  static constexpr double kSlack = 1e-5;

  static float Delta() { return delta_; }
  static float RealDelta() { return realDelta_; }
  static double Now() { return now_; }
  static double RealNow() { return realNow_; }
  static std::uint64_t Frame() { return frame_; }

  // A new scale takes effect with the next frame.
  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale; }

 private:
  friend class Engine;

  static void Reset() {
    delta_ = realDelta_ = 0;
    now_ = realNow_ = 0;
    frame_ = 0;
    scale_ = 1;
  }

  static void Advance(float seconds) {
    realDelta_ = seconds < kLongestFrame ? seconds : kLongestFrame;
    delta_ = realDelta_ * scale_;
    now_ += delta_;
    realNow_ += realDelta_;
    ++frame_;
  }

  static inline float delta_ = 0;
  static inline float realDelta_ = 0;
  static inline double now_ = 0;
  static inline double realNow_ = 0;
  static inline std::uint64_t frame_ = 0;
  static inline float scale_ = 1;
};

}  // namespace engine
