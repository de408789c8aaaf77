#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/content/Schema.h"

namespace engine {

// What a clip does to one property of one joint.
struct Track {
  enum class Property { Rotation, Position, Scale, Active, Field };

  Vec4 Sample(float time) const;

  std::string joint;
  bool optional = false;
  Property property = Property::Rotation;
  const ComponentType* componentType = nullptr;  // these two for Property::Field
  const Field* field = nullptr;
  std::vector<Curve> curves;  // summed, so that each axis can have keys of its own
  float lead = 0;             // seconds by which it runs ahead of the clip
  float length = 0;           // the clip's
  Value source;
};

struct ClipEvent {
  // Adds the `[time, Method]` of a list to `events`, which stay in order of time.
  static void Read(const Value& list, float clipLength, std::vector<ClipEvent>& events);

  float time = 0;
  Value method;
  Value argument;
};

// A stretch of motion and the events along it. See docs/simulation.md.
struct Clip {
  static void Describe(Schema<Clip>& schema);
  void Finish(const Value& source);

  float length = 1;  // seconds
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

 private:
  bool optional_ = false;
  std::optional<Ease> ease_;
  Value writtenTracks_;
  Value writtenEvents_;
};

}  // namespace engine
