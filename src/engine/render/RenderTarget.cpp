/*
 * Builds an offscreen target whose colour ends up in a texture. With samples, painting goes to a
 * separate multisampled frame, and Resolve must run after painting and before the texture is read;
 * without them, painting reaches the texture directly.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

GLuint AttachBuffer(GLenum attachment, GLenum format, IVec2 size, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

GLuint BindNewFrame() {
  GLuint frame = 0;
  glGenFramebuffers(1, &frame);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  return frame;
}

}  // namespace

RenderTarget::RenderTarget(IVec2 size, int samples)
    : size_(size), texture_(size, nullptr), textureFrame_(BindNewFrame()) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Name(), 0);
  if (samples > 0) {
    samplesFrame_ = BindNewFrame();
    samples_ = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  }
  // Joins whichever frame was bound last, the multisampled one if there is one. Its sample count
  // must equal the colour's, or the frame is incomplete.
  depth_ = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
}

RenderTarget::~RenderTarget() {
  // GL ignores the name 0, so a target without samples needs no test.
  glDeleteFramebuffers(1, &samplesFrame_);
  glDeleteFramebuffers(1, &textureFrame_);
  glDeleteRenderbuffers(1, &samples_);
  glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, samplesFrame_ ? samplesFrame_ : textureFrame_);
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::Resolve() const {
  if (samplesFrame_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samplesFrame_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textureFrame_);
    // Averages the samples of each pixel; the rectangles must match for a multisampled source.
    // Depth is not copied.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Leaves the texture's frame bound either way, so painting with samples again needs Bind first.
  glBindFramebuffer(GL_FRAMEBUFFER, textureFrame_);
}

}  // namespace engine
