#pragma once

#include <map>

#include "engine/render/Lighting.h"
#include "engine/render/RenderTarget.h"

namespace engine {

// Turns draw lists into GL calls. Needs a current context.
class Painter {
 public:
  explicit Painter(DrawStats& stats);

  // Into the bound target, which it clears to `background` first.
  void Paint(DrawList& list, const Color& background);

  // Copies `scene` to the bound target, with smoothed edges and adjusted colours.
  void Finish(const RenderTarget& scene, const ColorAdjustments& adjustments);

 private:
  // Compiled when first needed. `variant` is the name of a macro, or empty.
  Shader& BindLit(const Lighting& lighting, std::string_view path, std::string_view variant);

  void PaintCopies(const DrawList& list, const Lighting& lighting);
  void PaintPosed(const std::vector<DrawList::PosedModel>& models, const Lighting& lighting);
  void PaintGround(const DrawList& list, const Lighting& lighting);
  void PaintBatch(const Triangles& batch, Shader& shader, const DrawList& list);

  DrawStats& stats_;
  std::map<std::pair<std::string_view, std::string_view>, Shader> litShaders_;
  Shader spriteShader_{"Shaders/Sprite"};
  Shader markerShader_{"Shaders/Marker"};
  Shader finishShader_{"Shaders/Finish"};
  GpuTexture spriteSheet_;
  GpuMesh unitSquare_;
  GpuMesh batch_;
};

}  // namespace engine
