/*
 * Turns written keys into a curve and evaluates it at a time. The constructor reads each key's
 * time, ease and value, repeats the first key at the end of a loop, and then works out the slopes
 * from the finished list. Sample relies on that order, and on times that strictly rise, to find
 * the two keys around a moment and blend them.
 */
#include "engine/animation/Curve.h"

#include "engine/content/Schema.h"

namespace engine {
namespace {

// `[time, value]` or `[time, value, ease]`, as opposed to a vector or a colour.
bool IsTimed(const Value& key) {
  // A bare `[1, 2]` is thus time 1 and value 2; a vector of two needs its time, as in `[0, [1,
  // 2]]`.
  return key.IsList() && (key.Items().size() == 2 || (key.Items().size() == 3 && key.Items()[2].IsText()));
}

// Level where the curve turns round, and never steep enough to overshoot a neighbour.
Vec4 SlopeBetween(const Vec4& before, const Vec4& after) {
  Vec4 slope(0);
  for (int i = 0; i < 4; ++i) {
    // The harmonic mean stays below twice the gentler rise: 1 and 3 give 1.5. Rises of opposite
    // sign, or a flat one, leave 0.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

}  // namespace

Curve::Curve(const Value& keys, const Timing& timing) {
  const std::span<const Value> items = keys.AsList();
  if (items.empty()) keys.Fail("a track needs a key");
  // A loop has one more gap, back to its first key: four keys over 2 seconds fall at 0, 0.5, 1 and
  // 1.5, but without a loop the last falls at 2. A single key would make no gap, hence the 1.
  const std::size_t gaps = std::max<std::size_t>(timing.loop ? items.size() : items.size() - 1, 1);
  for (const Value& item : items) {
    Key key{.time = timing.length * static_cast<float>(keys_.size()) / static_cast<float>(gaps), .ease = timing.ease};
    if (IsTimed(item) != IsTimed(items.front())) item.Fail("either every key has a time or none has");
    if (IsTimed(item)) {
      key.time = ReadTime(item.Items()[0], timing.length);
      if (item.Items().size() == 3) key.ease = ReadAs<Ease>(item.Items()[2]);
    }
    key.value = ReadValue(IsTimed(item) ? item.Items()[1] : item);
    // Equal times are refused too, since the slopes and Sample divide by the time between
    // neighbours.
    if (!keys_.empty() && key.time <= keys_.back().time) item.Fail("keys must be in order of time");
    keys_.push_back(key);
  }
  if (keys_.size() == 1) return;
  if (timing.loop) CloseLoop(timing.length);
  FindSlopes(timing.loop);
}

float Curve::ReadTime(const Value& time, float length) {
  if (time.IsText() && time.Text() == "end") return length;
  const auto seconds = ReadAs<float>(time);
  if (seconds < 0 || seconds > length) time.Fail(fmt::format("{} lies outside the clip's {} seconds", seconds, length));
  return seconds;
}

Vec4 Curve::ReadValue(const Value& value) {
  isSwitch_ = value.GetKind() == Value::Kind::Bool;
  if (isSwitch_) return Codec<bool>::ToNumbers(value.Bool());
  return detail::ReadVector(value, value.IsList() ? std::clamp(static_cast<int>(value.Items().size()), 2, 4) : 4);
}

// Afterwards the keys span exactly one pass, beginning with the first.
void Curve::CloseLoop(float length) {
  loopLength_ = length;
  if (keys_.back().time - keys_.front().time >= length) return;
  // Keys at 0.5 and 1.5 of a 2 second loop get a third at 2.5, with the first one's value.
  keys_.push_back(keys_.front());
  keys_.back().time += length;
}

void Curve::FindSlopes(bool loop) {
  const auto rise = [this](std::size_t i) {
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
  };
  for (std::size_t i = 1; i + 1 < keys_.size(); ++i) keys_[i].slope = SlopeBetween(rise(i - 1), rise(i));
  // Both ends are the same moment of the loop, so they share a slope and the seam doesn't show.
  if (loop) keys_.front().slope = keys_.back().slope = SlopeBetween(rise(keys_.size() - 2), rise(0));
}

Vec4 Curve::Sample(float time) const {
  // A time before the first key belongs to the end of the previous pass.
  if (time < keys_.front().time) time += loopLength_;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The search needs no bounds check, because the time is now known to lie before the last key.
  const Key* to = &keys_[1];
  while (to->time <= time) ++to;
  const Key& from = to[-1];
  if (isSwitch_) return from.value;

  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  const Vec4 change = to->value - from.value;
  if (to->ease) return from.value + change * Eased(*to->ease, t);
  // A cubic Hermite curve: it meets both values and leaves and arrives with the slopes of the two
  // keys.
  return from.value + change * (t * t * (3 - 2 * t)) + (from.slope * (1 - t) - to->slope * t) * (span * t * (1 - t));
}

void Curve::Multiply(const Vec4& factors) {
  for (Key& key : keys_) {
    key.value *= factors;
    // Slopes scale with the values, so the curve keeps its shape.
    key.slope *= factors;
  }
}

}  // namespace engine
