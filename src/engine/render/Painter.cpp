#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include "engine/render/GroundChunk.h"
#include "engine/render/ModelMesh.h"
#include "engine/render/SpriteSheet.h"

namespace engine {
namespace {

constexpr float kDisplayGamma = 2.2f;
constexpr float kShownThrough = 0.85f;  // how opaque a figure is where it shows through what stands before it

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// Bodies hide what is behind them and show their outsides only; effects do neither.
void SetUpFor(bool bodies, bool blended) {
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthRangef(0, 1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(bodies);
  glFrontFace(GL_CW);  // space is left-handed
  Switch(GL_CULL_FACE, bodies);
  Switch(GL_BLEND, blended);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Showing a figure through what stands before it takes three steps, once all else is painted.
enum class ThroughStep {
  Mark,   // the stencil marks where some surface of the figure lies, hidden or not
  Clear,  // there, the depth goes back to the farthest
  Paint,  // and there the figure is painted, hiding itself as it would anywhere
};

void SetUpShownThrough(ThroughStep step) {
  SetUpFor(/*bodies=*/true, /*blended=*/step == ThroughStep::Paint);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(step == ThroughStep::Mark ? GL_ALWAYS : GL_EQUAL, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, step == ThroughStep::Mark ? GL_REPLACE : GL_KEEP);
  if (step == ThroughStep::Paint) return;
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  if (step == ThroughStep::Mark) {
    glDepthFunc(GL_ALWAYS);  // bodies hide it, and so do markers and effects, which leave no depth
    glDepthMask(GL_FALSE);
  } else {
    glDepthFunc(GL_ALWAYS);
    glDepthRangef(1, 1);
    glDisable(GL_CULL_FACE);
  }
}

// One triangle with no area, whose attributes are all 0.
Triangles Nothing(int attributes) {
  return {.attributes = attributes, .vertices = std::vector<Vec4>(3 * attributes, Vec4(0)), .indices{0, 1, 2}};
}

}  // namespace

Painter::Painter(DrawStats& stats) : stats_(stats), spriteSheet_(PaintSpriteSheet()) {
  Triangles square{.vertices{{0, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}, {1, 0, 0, 1}}};
  square.CloseFan(4);
  unitSquare_.Fill(square);
}

void Painter::Paint(DrawList& list, const Color& background) {
  const Lighting lighting(list);
  SetUpFor(/*bodies=*/true, /*blended=*/false);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glStencilMask(0xff);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  PaintPosed(list.solidModels, lighting);
  PaintCopies(list, lighting);
  PaintGround(list, lighting);  // last, since its pixels cost the most and many are hidden by now

  SetUpFor(/*bodies=*/false, /*blended=*/true);
  PaintBatch(list.decals, spriteShader_, list.view.viewProjection);
  PaintBatch(list.markers, markerShader_, list.view.viewProjection);

  SetUpFor(/*bodies=*/true, /*blended=*/true);
  std::ranges::stable_sort(list.fadedModels, std::greater(), [&](const DrawList::PosedModel& faded) {
    return glm::dot(Vec3(faded.pose[0][3]), list.view.forward);
  });
  PaintPosed(list.fadedModels, lighting);

  SetUpFor(/*bodies=*/false, /*blended=*/true);
  PaintBatch(list.sprites, spriteShader_, list.view.viewProjection);
  PaintShownThrough(list.shownThrough, lighting);
}

// The signs in the world hang out toward the camera, but never hide the figure kept in sight: wherever the figure is
// seen, it is painted again over them. Signs do not write depth, so its own depth tells where it is seen; the offset
// covers what painting it another way rounded differently.
void Painter::PaintKeptOverSigns(DrawList& list) {
  if (list.keptFigure.empty()) return;
  const Lighting lighting(list);
  SetUpFor(/*bodies=*/true, /*blended=*/false);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  PaintPosed(list.keptFigure, lighting);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// The figure is painted again over whatever lies before it, whole, as though nothing stood there: a body, a marker on
// the ground, a burst of smoke. Where nothing does, it is painted over itself and looks as it did.
void Painter::PaintShownThrough(const std::vector<DrawList::PosedModel>& figures, const Lighting& lighting) {
  if (figures.empty()) return;
  SetUpShownThrough(ThroughStep::Mark);
  PaintPosed(figures, lighting);
  SetUpShownThrough(ThroughStep::Clear);
  CoverScreen();
  SetUpShownThrough(ThroughStep::Paint);
  PaintPosed(figures, lighting, kShownThrough);
}

// With the finishing program, which draws a square over the whole screen, and a texture that is not being painted.
void Painter::CoverScreen() {
  finishShader_.Bind();
  spriteSheet_.Bind();
  unitSquare_.Draw(stats_);
}

void Painter::Finish(const RenderTarget& scene, const ColorAdjustments& adjustments) {
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST})
    glDisable(feature);
  finishShader_.Bind();
  finishShader_.Set("uGain", Vec3(adjustments.colorFilter) * std::exp2(adjustments.postExposure / kDisplayGamma));
  finishShader_.Set("uSaturation", std::max(0.0f, 1 + adjustments.saturation / 100));
  finishShader_.Set("uVignette", Clamp01(adjustments.vignette));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene.Texture());
  unitSquare_.Draw(stats_);
}

bool Painter::Rehearse(int step) {
  if (!rehearsal_) {
    rehearsal_ = std::make_unique<GpuMesh>();
    rehearsal_->Fill(Nothing(ModelMesh::kAttributes));
    const std::vector<Texel> blank(std::size_t{GroundChunk::kTexels} * GroundChunk::kTexels);
    rehearsalGround_ = std::make_unique<GroundChunk>(GroundChunk::Texels{blank, blank});
  }
  const auto posed = [&](bool blended, std::string_view variant) {
    SetUpFor(/*bodies=*/true, blended);
    Lit("Shaders/Model", variant).Bind();
    rehearsal_->Draw(stats_);
  };
  const auto copies = [&] {
    SetUpFor(/*bodies=*/true, /*blended=*/false);
    Lit("Shaders/Model", "COPIES").Bind();
    rehearsal_->DrawCopies(std::vector<Vec4>(DrawList::kCopyAttributes), DrawList::kCopyAttributes, stats_);
  };
  const auto ground = [&](bool surfaces) {
    SetUpFor(/*bodies=*/true, /*blended=*/false);
    Shader& shader = Lit("Shaders/Ground", surfaces ? "SURFACES" : "");
    shader.Bind();
    shader.Set("uMatrix", Mat4(0));
    PaintChunk(*rehearsalGround_, shader);
  };
  const auto batch = [&](Shader& shader, int attributes) {
    SetUpFor(/*bodies=*/false, /*blended=*/true);
    PaintBatch(Nothing(attributes), shader, Mat4(0));
  };
  // In the order that Paint draws them.
  switch (step) {
    case 0: posed(/*blended=*/false, ""); return true;
    case 1: posed(/*blended=*/false, "DISSOLVE"); return true;
    case 2: copies(); return true;
    case 3: ground(/*surfaces=*/false); return true;
    case 4: ground(/*surfaces=*/true); return true;
    case 5: batch(spriteShader_, DrawList::kSpriteAttributes); return true;
    case 6: batch(markerShader_, DrawList::kMarkerAttributes); return true;
    case 7: posed(/*blended=*/true, ""); return true;
    case 8: posed(/*blended=*/true, "DISSOLVE"); return true;
    case 9:
      SetUpShownThrough(ThroughStep::Mark);
      Lit("Shaders/Model", "").Bind();
      rehearsal_->Draw(stats_);
      return true;
    case 10:
      SetUpShownThrough(ThroughStep::Clear);
      CoverScreen();
      return true;
    case 11:
      SetUpShownThrough(ThroughStep::Paint);
      Lit("Shaders/Model", "").Bind();
      rehearsal_->Draw(stats_);
      return true;
    default:
      rehearsal_.reset();
      rehearsalGround_.reset();
      return false;
  }
}

Shader& Painter::Lit(std::string_view path, std::string_view variant) {
  auto found = litShaders_.find({path, variant});
  if (found == litShaders_.end()) {
    const std::string defines = variant.empty() ? "" : fmt::format("#define {}", variant);
    found = litShaders_.try_emplace({path, variant}, std::string(path), Lighting::Preamble(defines)).first;
  }
  return found->second;
}

Shader& Painter::BindLit(const Lighting& lighting, std::string_view path, std::string_view variant) {
  Shader& shader = Lit(path, variant);
  lighting.Bind(shader);
  return shader;
}

void Painter::PaintCopies(const DrawList& list, const Lighting& lighting) {
  if (list.copies.empty()) return;
  Shader& shader = BindLit(lighting, "Shaders/Model", "COPIES");
  for (const DrawList::ModelCopies& copies : list.copies) {
    shader.Set("uSway", copies.model->sway);
    copies.model->Baked().OnDevice().DrawCopies(copies.attributes, DrawList::kCopyAttributes, stats_);
  }
}

void Painter::PaintPosed(const std::vector<DrawList::PosedModel>& models, const Lighting& lighting, float opacity) {
  std::vector<Vec4> rows;
  Shader* shader = nullptr;
  bool dissolving = false;
  for (const DrawList::PosedModel& posed : models) {
    if (!shader || dissolving != (posed.dissolve > 0)) {
      dissolving = posed.dissolve > 0;
      shader = &BindLit(lighting, "Shaders/Model", dissolving ? "DISSOLVE" : "");
    }
    const ModelMesh& mesh = posed.model->Baked();
    rows.clear();
    for (std::size_t joint = 0; joint < posed.pose.size(); ++joint) {
      const Mat4 matrix = glm::transpose(posed.pose[joint] * mesh.intoJoint[joint]);
      rows.insert(rows.end(), {matrix[0], matrix[1], matrix[2]});
    }
    glUniform4fv(shader->Location("uJointRows"), static_cast<GLsizei>(rows.size()), &rows[0].x);
    shader->Set("uTint", Color(Vec3(posed.color), posed.color.a * opacity));
    shader->Set("uDissolve", posed.dissolve);
    mesh.OnDevice().Draw(stats_);
  }
}

void Painter::PaintGround(const DrawList& list, const Lighting& lighting) {
  for (const auto& [chunk, matrix] : list.ground) {
    Shader& shader = BindLit(lighting, "Shaders/Ground", chunk->surfaces ? "SURFACES" : "");
    shader.Set("uMatrix", matrix);
    PaintChunk(*chunk, shader);
  }
}

void Painter::PaintChunk(const GroundChunk& chunk, Shader& shader) {
  shader.Set("uTexels", float{GroundChunk::kTexels});
  shader.Set("uSurfaces", 1);
  if (chunk.surfaces) chunk.surfaces->Bind(1);
  chunk.colors->Bind(0);
  unitSquare_.Draw(stats_);
}

void Painter::PaintBatch(const Triangles& batch, Shader& shader, const Mat4& viewProjection) {
  if (batch.Count() == 0) return;
  shader.Bind();
  shader.Set("uViewProjection", viewProjection);
  spriteSheet_.Bind();
  batch_.Fill(batch);
  batch_.Draw(stats_);
}

}  // namespace engine
