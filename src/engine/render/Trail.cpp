/*
 * Remembers where its object has been and draws a ribbon through those places. OnFrame adds a step
 * at intervals and drops old ones, while Show starts at the present position and goes back through
 * steps_, narrowing and fading each point by its age.
 */
#include "engine/render/Trail.h"

#include "engine/base/Time.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kStepsInLength = 5;
constexpr float kShortestStep = 0.05f;

}  // namespace

void Trail::Describe(Schema<Trail>& schema) {
  FIELDS(schema, seconds, width, color, additive);
  METHODS(schema, Clear);
}

void Trail::OnFrame() {
  // Five steps to the trail's life, whatever the frame rate: at 0.25 seconds, one every 0.05 at
  // most.
  if (!steps_.empty() && Time::Now() - steps_.back().time < seconds / kStepsInLength) return;
  // One step past its time is kept, for the streak to end on.
  while (steps_.size() > 1 && Time::Now() - steps_[1].time > seconds) steps_.erase(steps_.begin());
  steps_.push_back({Position(), Time::Now()});
}

void Trail::Show(DrawList& list) const {
  const float fullWidth = width * WidthScale(Owner().WorldMatrix());
  std::vector<DrawList::RibbonPoint> ribbon{{Position(), fullWidth, color}};
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    // Measured from the last point that was kept, so slow movement still adds up to a new point.
    if (glm::distance(step->position, ribbon.back().position) < kShortestStep) continue;
    const float left = Clamp01(1 - static_cast<float>(Time::Now() - step->time) / seconds);
    ribbon.push_back({step->position, fullWidth * left, color * Color(1, 1, 1, left)});
  }
  list.AddRibbon(ribbon, additive);
}

}  // namespace engine
