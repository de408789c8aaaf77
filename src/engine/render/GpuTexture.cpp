/*
 * Owns one GL texture with a single level, from its creation to its deletion.
 */
#include "engine/render/GpuTexture.h"

#include <GLES3/gl3.h>

namespace engine {

GpuTexture::GpuTexture(IVec2 size, const Texel* texels) {
  glGenTextures(1, &name_);
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
  // be incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &name_); }

void GpuTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_);
}

}  // namespace engine
