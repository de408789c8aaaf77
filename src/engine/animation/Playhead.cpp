/*
 * Keeps the time within a clip and calls the events that it passes. BindEvents first resolves each
 * written event to a method of an object, so that mistakes surface before anything plays. After
 * that, Advance adds time, TimeIn folds it into the clip for sampling, and CallEvents catches up
 * with the events and wraps or stops the time.
 */
#include "engine/animation/Playhead.h"

#include "engine/base/Time.h"

namespace engine {

std::vector<BoundEvent> BindEvents(const std::vector<ClipEvent>& events, const Object& object) {
  std::vector<BoundEvent> bound;
  for (const ClipEvent& event : events) {
    const std::string& name = event.method.Text();
    const BoundMethod method = FindMethod(object, name);
    if (!method.component) event.method.Fail(fmt::format("no component of {} has a method {}", object.name, name));
    // Equal means a mismatch either way: an argument is needed and missing, or given and not
    // taken.
    if (method.method->takesArgument == event.argument.IsNull()) {
      event.method.Fail(name + (method.method->takesArgument ? " needs an argument" : " takes no argument"));
    }
    bound.push_back({event.time, method, event.argument});
  }
  return bound;
}

void Playhead::Rewind() {
  seconds_ = 0;
  nextEvent_ = 0;
  ended_ = false;
  ++rewinds_;
}

float Playhead::TimeIn(const Clip& clip) const {
  if (seconds_ < clip.length) return seconds_;
  return clip.loop ? std::fmod(seconds_, clip.length) : clip.length;
}

// Events must be sorted by time, as the walk stops at the first one not reached. At 2.5 seconds in
// a looping clip of 1, all are called twice, then those up to 0.5.
void Playhead::CallEvents(const Clip& clip, const std::vector<BoundEvent>& events) {
  const unsigned rewinds = rewinds_;
  const auto hasReached = [this](float time) { return seconds_ + Time::kSlack >= time; };
  while (true) {
    while (nextEvent_ < events.size() && hasReached(events[nextEvent_].time)) {
      // The index moves on before the call, so that a Rewind from within the event keeps its 0.
      const BoundEvent& event = events[nextEvent_++];
      event.method.Call(event.argument);
      if (rewinds != rewinds_) return;
    }
    if (!hasReached(clip.length)) return;
    ended_ = true;
    if (!clip.loop) break;
    // The slack can let the end count as reached slightly early, which would make this negative.
    seconds_ = std::max(seconds_ - clip.length, 0.0f);
    nextEvent_ = 0;
  }
  seconds_ = clip.length;
}

}  // namespace engine
