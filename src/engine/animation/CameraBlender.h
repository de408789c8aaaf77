#pragma once

#include <optional>

#include "engine/animation/VirtualCamera.h"
#include "engine/scene/Roster.h"

namespace engine {

// On the Camera's object: shows the running virtual camera of the highest priority. A tie keeps the live one.
class CameraBlender : public Component {
 public:
  static void Describe(Schema<CameraBlender>& schema);

  void OnEnable() override;

  Ref<VirtualCamera> Live() const { return live_; }
  bool IsBlending() const { return elapsed_ < blendSeconds_; }

  void Advance(Roster<VirtualCamera>& cameras);  // the engine calls it once a frame

  float defaultBlendTime = 1;  // seconds, read as a blend begins; 0 is a cut

 private:
  struct View {
    static View Of(const VirtualCamera& camera);

    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 0;
  };

  void SwitchTo(VirtualCamera& camera);
  void Show(const View& view);

  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> leaving_;  // null when the blend began in the middle of another
  View from_;
  std::optional<View> shown_;
  float elapsed_ = 0;
  float blendSeconds_ = 0;
};

}  // namespace engine
