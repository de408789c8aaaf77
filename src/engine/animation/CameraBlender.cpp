/*
 * Moves its object, and the Camera on it, to the view of the chosen virtual camera. Advance picks
 * that camera, SwitchTo sets up a blend from the view last shown, and Show records what it writes
 * so that the next blend can start there.
 */
#include "engine/animation/CameraBlender.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"

namespace engine {

CameraBlender::View CameraBlender::View::Of(const VirtualCamera& camera) {
  return {camera.Position(), camera.Owner().Rotation(), camera.fieldOfView};
}

void CameraBlender::Describe(Schema<CameraBlender>& schema) {
  FIELDS(schema, defaultBlendTime);
  schema.Readout<&CameraBlender::Live>("live");
}

void CameraBlender::OnEnable() { Use<AnimationSystem>().blenders.Join(this); }

void CameraBlender::Advance(Roster<VirtualCamera>& cameras) {
  VirtualCamera* best = live_ && live_->IsRunning() ? live_.Get() : nullptr;
  cameras.ForEach([&](VirtualCamera& camera) {
    if (!best || camera.priority > best->priority) best = &camera;
  });
  // With no camera to show, the object keeps its last view and a blend stands still.
  if (!best) return;
  if (best != live_) SwitchTo(*best);

  elapsed_ += Time::Delta();
  const View to = View::Of(*best);
  if (!IsBlending()) return Show(to);
  // As long as leaving_ is set, the blend starts from where that camera is now, not from where it
  // was at the switch.
  if (leaving_) from_ = View::Of(*leaving_);
  const float share = Eased(Ease::InOutSine, elapsed_ / blendSeconds_);
  Show({glm::mix(from_.position, to.position, share), Slerp(from_.rotation, to.rotation, share),
        glm::mix(from_.fieldOfView, to.fieldOfView, share)});
}

void CameraBlender::SwitchTo(VirtualCamera& camera) {
  // Asked before live_ and elapsed_ change. A switch 0.4 s into a blend of 1 s starts from the
  // mixed view on show, held still, so the picture does not jump.
  leaving_ = IsBlending() ? nullptr : live_.Get();
  live_ = &camera;
  from_ = shown_.value_or(View());
  // Nothing has been shown before the first camera, so it is a cut.
  blendSeconds_ = shown_ ? defaultBlendTime : 0;
  elapsed_ = 0;
}

void CameraBlender::Show(const View& view) {
  shown_ = view;
  Owner().SetPosition(view.position);
  Owner().SetRotation(view.rotation);
  if (auto* camera = Owner().Get<Camera>()) camera->fieldOfView = view.fieldOfView;
}

}  // namespace engine
