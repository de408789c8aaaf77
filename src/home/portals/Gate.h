#pragma once

#include "engine/ui/CanvasGroup.h"
#include "home/player/Zone.h"

namespace home {

// A portal: it draws the walker in and starts its stage.
class Gate : public Component, public ITrigger {
 public:
  static void Describe(Schema<Gate>& schema) { FIELDS(schema, currentSceneIndex, id, overlay, camerapos, gateCenter); }
  void OnFirstFrame() override { currentSceneIndex = Scenes::ActiveIndex(); }

  void Trigger() override;
  void LoadScene() const { Scenes::Load(currentSceneIndex + 1); }

  int currentSceneIndex = 0;
  int id = 0;                // its row in the saved record; the stage is id + 1
  Ref<CanvasGroup> overlay;  // starts clear
  Ref<Object> camerapos;     // optional: without it the screen only fades
  Ref<Object> gateCenter;

 private:
  void DrawWalkerIn();
  void FadeOut();
};

}  // namespace home
