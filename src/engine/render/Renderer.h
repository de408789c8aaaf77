#pragma once

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"

namespace engine {

class Painter;

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

// Something drawn after the world's models, with GL calls of its own. It sets the state that it needs.
class Overlay {
 public:
  virtual ~Overlay() = default;

  // Into the main camera's picture, whose depth buffer is bound, before the colours are adjusted.
  virtual void DrawInWorld(const Camera& camera, IVec2 size, DrawStats& stats) = 0;

  // Onto the finished screen.
  virtual void DrawOnScreen(IVec2 size, DrawStats& stats) = 0;

  // Draws nothing into the bound target, in the `step`th of the ways that DrawInWorld or DrawOnScreen draws; false
  // past the last. See Painter::Rehearse.
  virtual bool Rehearse(int step, bool inWorld, DrawStats& stats) = 0;
};

// Draws the world. Drawing only reads: a run that never draws plays the same game, and makes no GL call at all.
class Renderer : public System {
 public:
  Renderer();
  ~Renderer() override;

  void AddOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }  // a system, so it lasts as long as this does

  void Draw();
  void DrawAndWait();                      // until the device has done it all, for timing
  Picture Capture();                       // draws, and reads the screen back
  Picture Capture(Camera& pictureCamera);  // films, and reads that picture back
  const DrawStats& LastStats() const { return stats_; }

 private:
  void Begin();
  void Film(Camera& camera);
  void DrawWorld(const Camera& camera, IVec2 size);
  void Rehearse(IVec2 size);
  bool Rehearse(int part, int step, IVec2 size);
  RenderTarget& Scene(IVec2 size);  // the world's picture, before its colours are adjusted

  std::unique_ptr<Painter> painter_;
  std::unique_ptr<RenderTarget> scene_;
  std::vector<Overlay*> overlays_;
  DrawStats stats_;
  enum RehearsalPart { kFirstPicture, kPainter, kFinish, kOverlaysInWorld, kOverlaysOnScreen, kRehearsed };
  struct {
    int part = kFirstPicture;
    int step = 0;
  } rehearsal_;  // the next
};

}  // namespace engine
