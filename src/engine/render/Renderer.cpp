#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

namespace engine {

void Renderer::Draw() {
  Platform& device = Engine::Current().Device();
  device.OpenGraphics();
  const IVec2 size = device.ScreenSize();
  stats_ = {};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  glClearColor(0.08f, 0.1f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (Overlay* overlay : overlays_) {
    if (const Camera* camera = Camera::Main()) overlay->DrawInWorld(*camera, size, stats_);
    overlay->DrawOnScreen(size, stats_);
  }
}

Picture Renderer::Capture() {
  Draw();
  Picture picture{Engine::Current().Device().ScreenSize()};
  const std::ptrdiff_t stride = std::ptrdiff_t{picture.size.x} * 4;
  std::vector<std::uint8_t> bottomUp(stride * picture.size.y);
  glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  for (auto row = bottomUp.end(); row != bottomUp.begin(); row -= stride) {
    picture.pixels.insert(picture.pixels.end(), row - stride, row);
  }
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}

}  // namespace engine
