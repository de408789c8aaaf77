#pragma once

#include <memory>

#include "engine/ui/UiBatch.h"

namespace engine {

// Draws the canvases on the screen, and in the world the graphics that lie under none.
class UiPainter : public System, public Overlay {
 public:
  void DrawInWorld(const Camera& camera, IVec2 size, DrawStats& stats) override;
  void DrawOnScreen(IVec2 size, DrawStats& stats) override;
  bool Rehearse(int step, bool inWorld, DrawStats& stats) override;

 private:
  UiBatch& Batch();

  std::unique_ptr<UiBatch> batch_;  // made by the first drawing
};

}  // namespace engine
