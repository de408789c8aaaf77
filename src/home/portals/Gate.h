#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Region.h"
#include "home/player/Zone.h"

namespace home {

// A portal: it draws the walker in and starts its stage.
// Its box is its way in: the paving before the arch, as wide as the arch is drawn. His feet on it take him, while he
// stands there or walks on toward the arch; walking across it, or stepping off it, does not, and neither does a way
// in that appears under him, until he has stepped off it and on again.
class Gate : public Component, public ITrigger {
 public:
  static void Describe(Schema<Gate>& schema) { FIELDS(schema, currentSceneIndex, id, overlay, camerapos, gateCenter); }
  void OnEnable() override;
  void OnFirstFrame() override { currentSceneIndex = Scenes::ActiveIndex(); }
  void OnFixedStep() override;

  void Trigger() override;
  void LoadScene() const { Scenes::Load(currentSceneIndex + 1); }

  // Whether feet standing there are on the way in, or within `margin` of it.
  bool WayInHolds(const Vec3& feet, float margin = 0) const;
  // The ground of the way in, from the arch to its front edge.
  Region WayIn() const;

  int currentSceneIndex = 0;
  int id = 0;                // its row in the saved record; the stage is id + 1
  Ref<CanvasGroup> overlay;  // starts clear
  Ref<Object> camerapos;     // optional: without it the screen only fades
  Ref<Object> gateCenter;

 private:
  void DrawWalkerIn();
  void FadeOut();

  std::optional<Vec3> feetBefore_;  // where his feet were at the last step
  bool onWayIn_ = false;
  bool steppedOn_ = false;  // he came onto the way in, rather than it under him
};

}  // namespace home
