#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Exposure.h"
#include "engine/ui/UiAtlas.h"

namespace engine {

struct UiStyle;

// Collects quads and draws them in order. Clipping is done here, on the geometry, so it never splits a draw call.
// Needs a current graphics context.
class UiBatch {
 public:
  static constexpr Vec3 kBrightness{0.2126f, 0.7152f, 0.0722f};

  struct Quad {
    Region place;        // in the graphic's own space
    TexturePart source;  // no texture for a plain colour
    Color color = kWhite;
    float edge = 0;      // above 0 the source is a distance field, drawn where it exceeds this
    bool greys = false;  // under a button that is not interactable
  };

  UiBatch();
  ~UiBatch();

  const UiStyle& Style() const { return style_; }
  const TexturePart& Locate(const Asset<Picture>& picture) { return atlas_.Locate(picture); }

  // For the quads that follow.
  void Begin(const Mat4& toWorld, const Exposure& exposure, bool depthTested);

  // `cuts`, in the graphic's own space, leave only a part of it.
  void Add(const Quad& quad, std::span<const HalfPlane> cuts = {});

  void Flush(const Mat4& toClip, DrawStats& stats);

  // Draws nothing into the bound target, in that way. See Painter::Rehearse.
  void Rehearse(bool textured, bool depthTested, DrawStats& stats);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
  };

  struct Vertex {
    Corner corner;
    Color color;  // premultiplied
    Vec2 style;   // the quad's edge, and 1 for grey
  };

  struct Run {
    unsigned texture;
    bool depthTested;
    int count;
  };

  void Cut(const HalfPlane& kept);
  void Clip();
  void Emit(const Quad& quad);

  const UiStyle& style_;
  UiAtlas atlas_;
  Shader textured_;
  Shader plain_;
  unsigned vertexArray_ = 0;
  unsigned buffer_ = 0;

  Mat4 toWorld_{1};
  Exposure exposure_;
  bool depthTested_ = false;
  std::vector<Corner> polygon_;
  std::vector<Corner> spare_;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace engine
