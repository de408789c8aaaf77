/*
 * Turns quads into triangles and draws them in the order they were added. Begin sets the transform
 * and exposure for the quads that follow; Add builds a polygon, cuts it, moves it to the world,
 * clips it to the canvas and appends it to the vertices. Neighbours that share a texture and depth
 * test form one run, and Flush uploads everything once, makes one draw call per run and empties
 * the batch.
 */
#include "engine/ui/UiBatch.h"

#include <GLES3/gl3.h>

#include "engine/ui/UiStyle.h"

namespace engine {

UiBatch::UiBatch() : style_(UiStyle::Get()), textured_("Shaders/Ui", "#define TEXTURED"), plain_("Shaders/Ui") {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  GLuint attribute = 0;
  std::size_t offset = 0;
  // Floats per attribute, in the order of Vertex: position, uv, colour, style. The offsets come to
  // 0, 12, 20 and 36 bytes, so a change to Vertex must be matched here and in the shaders.
  for (const int floats : {3, 2, 4, 2}) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    offset += floats * sizeof(float);
  }
  glBindVertexArray(0);
}

UiBatch::~UiBatch() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void UiBatch::Begin(const Mat4& toWorld, const Exposure& exposure, bool depthTested) {
  toWorld_ = toWorld;
  exposure_ = exposure;
  depthTested_ = depthTested;
}

void UiBatch::Add(const Quad& quad, std::span<const HalfPlane> cuts) {
  if (quad.place.IsEmpty()) return;
  polygon_.clear();
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // Picked, not interpolated: the slices of a sprite must share their corners exactly or a crack shows.
    const Vec2 place = glm::mix(quad.place.min, quad.place.max, glm::bvec2(corner));
    polygon_.push_back({Vec3(place, 0), quad.source.uv.At(corner)});
  }
  // The cuts are in the graphic's own space and so come before the transform, while the canvas
  // clip applies to the result.
  for (const HalfPlane& kept : cuts) Cut(kept);
  for (Corner& corner : polygon_) corner.position = toWorld_ * Vec4(corner.position, 1);
  if (exposure_.canvas) Clip();
  if (polygon_.size() >= 3) Emit(quad);
}

// Walks the edges, keeping corners on the normal's side and adding one wherever an edge crosses
// the line. Depths of 3 and -1 give a share of 0.75. The depths differ in sign there, so the
// divisor is not zero. An empty polygon stays empty.
void UiBatch::Cut(const HalfPlane& kept) {
  const auto depthOf = [&](const Corner& corner) { return glm::dot(Vec2(corner.position) - kept.point, kept.normal); };
  spare_.clear();
  for (std::size_t i = 0; i < polygon_.size(); ++i) {
    const Corner& from = polygon_[i];
    const Corner& to = polygon_[(i + 1) % polygon_.size()];
    if (depthOf(from) >= 0) spare_.push_back(from);
    if ((depthOf(from) >= 0) == (depthOf(to) >= 0)) continue;
    const float share = depthOf(from) / (depthOf(from) - depthOf(to));
    spare_.push_back({from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share});
  }
  polygon_.swap(spare_);
}

void UiBatch::Clip() {
  const Region& clip = exposure_.clip;
  // The region is convex, so a polygon with all corners inside needs no cutting.
  if (std::ranges::all_of(polygon_, [&](const Corner& corner) { return clip.Contains(corner.position); })) return;
  Cut({clip.min, {1, 0}});
  Cut({clip.min, {0, 1}});
  Cut({clip.max, {-1, 0}});
  Cut({clip.max, {0, -1}});
}

void UiBatch::Emit(const Quad& quad) {
  const float alpha = Clamp01(quad.color.a) * exposure_.alpha;
  // Premultiplied, to suit the blending in Flush: a colour alpha of 0.5 under an exposure of 0.5
  // scales the colour by 0.25.
  const Color color(Vec3(quad.color) * alpha, alpha);
  const Vec2 style(quad.edge, quad.greys && exposure_.grey ? 1 : 0);
  // Only the last run can be extended; joining an earlier one would change the order of drawing.
  if (runs_.empty() || runs_.back().texture != quad.source.texture || runs_.back().depthTested != depthTested_) {
    runs_.push_back({quad.source.texture, depthTested_, 0});
  }
  // A fan from the first corner, which works because cutting leaves the polygon convex: four
  // corners give two triangles, five give three.
  for (std::size_t i = 2; i < polygon_.size(); ++i) {
    for (const Corner& corner : {polygon_[0], polygon_[i - 1], polygon_[i]})
      vertices_.push_back({corner, color, style});
    runs_.back().count += 3;
  }
}

void UiBatch::Flush(const Mat4& toClip, DrawStats& stats) {
  if (runs_.empty()) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glActiveTexture(GL_TEXTURE0);

  int first = 0;
  for (const Run& run : runs_) {
    Shader& shader = run.texture != 0 ? textured_ : plain_;
    shader.Bind();
    shader.Set("toClip", toClip);
    glBindTexture(GL_TEXTURE_2D, run.texture);
    (run.depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLES, first, run.count);
    first += run.count;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);

  stats.drawCalls += static_cast<int>(runs_.size());
  stats.triangles += first / 3;
  vertices_.clear();
  runs_.clear();
}

// Sends one triangle without area through the same shaders and states as real quads. The batch
// must be empty, since Flush would draw any waiting quads with the zero matrix and then drop them.
void UiBatch::Rehearse(bool textured, bool depthTested, DrawStats& stats) {
  runs_.push_back({textured ? atlas_.AnyPage() : 0, depthTested, 3});
  vertices_.resize(vertices_.size() + 3);  // all at one point
  Flush(Mat4(0), stats);
}

}  // namespace engine
