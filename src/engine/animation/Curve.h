#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Value.h"
#include "engine/tween/Ease.h"

namespace engine {

// Up to four numbers over time. Without an ease it runs smoothly through its keys and never overshoots one.
class Curve {
 public:
  struct Timing {
    float length = 1;  // seconds
    bool loop = false;
    std::optional<Ease> ease;
  };

  // From one value, a list of evenly spaced values or a list of `[time, value]`. Throws ContentError.
  Curve(const Value& keys, const Timing& timing);

  // Seconds within 0..length, or `end`.
  static float ReadTime(const Value& time, float length);

  Vec4 Sample(float time) const;
  void Multiply(const Vec4& factors);
  bool IsSwitch() const { return isSwitch_; }  // keyed with true and false: it jumps at each key

 private:
  struct Key {
    float time = 0;
    Vec4 value{0};
    Vec4 slope{0};
    std::optional<Ease> ease;  // of the way to this key
  };

  Vec4 ReadValue(const Value& value);
  void CloseLoop(float length);
  void FindSlopes(bool loop);

  std::vector<Key> keys_;
  float loopLength_ = 0;  // seconds; 0 unless it loops
  bool isSwitch_ = false;
};

}  // namespace engine
