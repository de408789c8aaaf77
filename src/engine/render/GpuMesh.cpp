/*
 * Keeps indexed triangles in GL buffers and draws them once or as instances. Fill has to come
 * before either draw, as it uploads the data and records the attribute and triangle counts that
 * they use. Instance data goes to a buffer of its own and is uploaded anew for each DrawCopies.
 */
#include "engine/render/GpuMesh.h"

#include <GLES3/gl3.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

// The pointers refer to whichever GL_ARRAY_BUFFER is bound at the call, so Upload has to come
// right before. A divisor of 0 advances per vertex, 1 per instance.
void PointAttributes(int first, int count, GLuint divisor) {
  for (int i = 0; i < count; ++i) {
    glEnableVertexAttribArray(first + i);
    glVertexAttribPointer(first + i, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(count * sizeof(Vec4)),
                          reinterpret_cast<const void*>(i * sizeof(Vec4)));
    glVertexAttribDivisor(first + i, divisor);
  }
}

}  // namespace

// With 8 vertices of one attribute each and 4 corners, `first` is 4 and the triangles are 4, 5, 6
// and 4, 6, 7.
void Triangles::CloseFan(int corners) {
  const auto first = static_cast<std::uint32_t>(vertices.size() / attributes - corners);
  for (int i = 2; i < corners; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

GpuMesh::GpuMesh() {
  glGenVertexArrays(1, &layout_);
  for (unsigned* buffer : {&vertices_, &indices_, &copies_}) glGenBuffers(1, buffer);
}

GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &layout_);
  for (const unsigned* buffer : {&vertices_, &indices_, &copies_}) glDeleteBuffers(1, buffer);
}

void GpuMesh::Fill(const Triangles& triangles) {
  attributes_ = triangles.attributes;
  triangles_ = triangles.Count();
  // Bound first, because the vertex array records the index buffer's binding.
  glBindVertexArray(layout_);
  Upload(GL_ARRAY_BUFFER, vertices_, triangles.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, triangles.indices);
  PointAttributes(0, attributes_, 0);
}

void GpuMesh::Draw(DrawStats& stats) const {
  glBindVertexArray(layout_);
  glDrawElements(GL_TRIANGLES, triangles_ * 3, GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
  stats.triangles += triangles_;
}

void GpuMesh::DrawCopies(const std::vector<Vec4>& copies, int attributesEach, DrawStats& stats) const {
  const int count = static_cast<int>(copies.size()) / attributesEach;
  glBindVertexArray(layout_);
  Upload(GL_ARRAY_BUFFER, copies_, copies);
  PointAttributes(attributes_, attributesEach, 1);
  glDrawElementsInstanced(GL_TRIANGLES, triangles_ * 3, GL_UNSIGNED_INT, nullptr, count);
  ++stats.drawCalls;
  stats.triangles += triangles_ * count;
}

}  // namespace engine
