#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/Pose.h"

namespace engine {

// Plays one clip on its object. When the clip ends or is stopped, the pose stays as it is.
class ClipPlayer : public Component {
 public:
  static void Describe(Schema<ClipPlayer>& schema);

  void OnBound() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Play();  // from the start, unless it is playing already
  void Stop();
  bool IsPlaying() const { return playing_; }

  // The engine calls these once a frame, before and after the rigs.
  void Advance();
  void CallEvents();

  Asset<Clip> clip;  // set in content only
  bool playOnEnable = true;
  float speed = 1;
  bool unscaled = false;  // runs on real time

 private:
  Pose pose_;
  Pose::Binding tracks_;
  std::vector<BoundEvent> events_;
  Playhead playhead_;
  bool playing_ = false;
};

}  // namespace engine
