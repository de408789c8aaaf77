#pragma once

#include <map>
#include <memory>

#include "engine/render/GroundChunk.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderTarget.h"

namespace engine {

// Turns draw lists into GL calls. Needs a current context.
class Painter {
 public:
  explicit Painter(DrawStats& stats);

  // Into the bound target, which it clears to `background` first.
  void Paint(DrawList& list, const Color& background);

  // Into the bound target, after the signs in the world: the figure kept in sight, where it is seen.
  void PaintKeptOverSigns(DrawList& list);

  // Copies `scene` to the bound target, with smoothed edges and adjusted colours.
  void Finish(const RenderTarget& scene, const ColorAdjustments& adjustments);

  // Draws nothing into the bound target, in the `step`th of the programs and states that Paint uses; false past the
  // last. A driver that makes its code at the first draw in each state, as the software rasteriser does, then makes
  // it here, a piece at a time, rather than all in the first picture of a world.
  bool Rehearse(int step);

 private:
  // Compiled when first needed. `variant` is the name of a macro, or empty.
  Shader& Lit(std::string_view path, std::string_view variant);
  Shader& BindLit(const Lighting& lighting, std::string_view path, std::string_view variant);

  void PaintCopies(const DrawList& list, const Lighting& lighting);
  void PaintPosed(const std::vector<DrawList::PosedModel>& models, const Lighting& lighting, float opacity = 1);
  void PaintShownThrough(const std::vector<DrawList::PosedModel>& figures, const Lighting& lighting);
  void CoverScreen();
  void PaintGround(const DrawList& list, const Lighting& lighting);
  void PaintBatch(const Triangles& batch, Shader& shader, const Mat4& viewProjection);
  void PaintChunk(const GroundChunk& chunk, Shader& shader);

  DrawStats& stats_;
  std::map<std::pair<std::string_view, std::string_view>, Shader> litShaders_;
  Shader spriteShader_{"Shaders/Sprite"};
  Shader markerShader_{"Shaders/Marker"};
  Shader finishShader_{"Shaders/Finish"};
  GpuTexture spriteSheet_;
  GpuMesh unitSquare_;
  GpuMesh batch_;
  std::unique_ptr<GpuMesh> rehearsal_;  // a model with nothing to show
  std::unique_ptr<GroundChunk> rehearsalGround_;
};

}  // namespace engine
