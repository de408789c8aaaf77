/*
 * Paints a frame in two stages: the world and the overlays within it go into an offscreen target,
 * then a last pass puts that on the screen with its colours adjusted, and overlays draw on top.
 * Cameras that film pictures are painted before that, each into a target kept in the camera. Draw
 * and both Captures pass through Begin, which makes the painter, so Film and DrawWorld can rely on
 * painter_. Without a main camera the time goes to rehearsing.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Painter.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kPictureSamples = 4;

void BindScreen(IVec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

// As a new context has them, for the overlays.
void RestoreDefaults() {
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST})
    glDisable(feature);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

Picture ReadPixels(IVec2 size) {
  Picture picture{size};
  const std::ptrdiff_t stride = std::ptrdiff_t{size.x} * 4;
  picture.pixels.resize(stride * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  for (int y = 0; y < size.y / 2; ++y) {
    const auto row = picture.pixels.begin() + y * stride;
    // GL hands back the bottom row first, so rows trade places end for end: of 5 rows, 0 swaps
    // with 4 and 1 with 3, and row 2 stays.
    std::swap_ranges(row, row + stride, picture.pixels.end() - (y + 1) * stride);
  }
  return picture;
}

// A glow adds colour and no alpha, so it is given as much as its brightest channel needs.
void Unpremultiply(Picture& picture) {
  for (auto pixel = picture.pixels.begin(); pixel != picture.pixels.end(); pixel += 4) {
    // The largest of all four keeps each quotient within 255: 100, 50, 0 with alpha 80 becomes
    // 255, 127, 0 with alpha 100.
    const std::uint8_t alpha = pixel[3] = *std::max_element(pixel, pixel + 4);
    for (int channel = 0; channel < 3 && alpha > 0; ++channel) pixel[channel] = pixel[channel] * 255 / alpha;
  }
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::Draw() {
  Begin();
  // Films do not depend on the screen, so they are made even when its size is 0 and the rest is
  // skipped.
  for (Camera* camera : World::Current().Root().GetAllBelow<Camera>()) {
    if (camera->IsRunning() && camera->FilmsPicture()) Film(*camera);
  }
  const IVec2 size = Engine::Current().Device().ScreenSize();
  if (size.x <= 0 || size.y <= 0) return;
  if (const Camera* camera = Camera::Main()) {
    DrawWorld(*camera, size);
  } else {
    Rehearse(size);
    const Color night = Atmosphere().fog;
    // Rehearsing may leave another target and other state behind, and a scissor test left on would
    // limit the clear.
    BindScreen(size);
    RestoreDefaults();
    glClearColor(night.r, night.g, night.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  RestoreDefaults();
  for (Overlay* overlay : overlays_) overlay->DrawOnScreen(size, stats_);
}

void Renderer::DrawAndWait() {
  Draw();
  glFinish();
}

Picture Renderer::Capture() {
  Draw();
  Picture picture = ReadPixels(Engine::Current().Device().ScreenSize());
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}

Picture Renderer::Capture(Camera& pictureCamera) {
  Begin();
  Film(pictureCamera);
  // Film ends with Resolve, which leaves the texture bound, so the read has to follow directly.
  Picture picture = ReadPixels(pictureCamera.PixelSize());
  Unpremultiply(picture);
  return picture;
}

void Renderer::Begin() {
  Engine::Current().Device().OpenGraphics();
  if (!painter_) painter_ = std::make_unique<Painter>(stats_);
  stats_ = {};
}

void Renderer::Film(Camera& camera) {
  if (!camera.film_ || camera.film_->Size() != camera.PixelSize()) {
    camera.film_ = std::make_shared<RenderTarget>(camera.PixelSize(), kPictureSamples);
  }
  DrawList list(camera);
  list.atmosphere = Atmosphere::Studio(camera.Owner().Rotation());
  list.lights.clear();
  list.decals = {};  // there is no ground for them to lie on
  camera.film_->Bind();
  painter_->Paint(list, Color(0));
  camera.film_->Resolve();
}

// While no camera films the world there is time to spare, and each picture rehearses one more way of painting it.
void Renderer::Rehearse(IVec2 size) {
  // A step that returns true ends the frame's share; false moves on to step 0 of the next part
  // within the same frame.
  for (; rehearsal_.part < kRehearsed; rehearsal_ = {rehearsal_.part + 1, 0}) {
    if (Rehearse(rehearsal_.part, rehearsal_.step++, size)) return;
  }
}

bool Renderer::Rehearse(int part, int step, IVec2 size) {
  switch (part) {
    case kFirstPicture: return step == 0;  // as soon as it can be
    case kPainter: Scene(size).Bind(); return painter_->Rehearse(step);
    case kFinish:
      if (step > 0) return false;
      BindScreen(size);
      painter_->Finish(Scene(size), {});
      return true;
    default: {
      const bool inWorld = part == kOverlaysInWorld;
      inWorld ? Scene(size).Bind() : BindScreen(size);
      RestoreDefaults();
      bool more = false;
      // An overlay that has run out of steps is still asked while another goes on, so it has to
      // keep answering false.
      for (Overlay* overlay : overlays_) more |= overlay->Rehearse(step, inWorld, stats_);
      return more;
    }
  }
}

RenderTarget& Renderer::Scene(IVec2 size) {
  // Without samples the texture itself is drawn into, so Finish can read it with no Resolve before
  // it.
  if (!scene_ || scene_->Size() != size) scene_ = std::make_unique<RenderTarget>(size, 0);
  return *scene_;
}

void Renderer::DrawWorld(const Camera& camera, IVec2 size) {
  DrawList list(camera);
  Scene(size).Bind();
  painter_->Paint(list, list.atmosphere.fog);
  RestoreDefaults();
  for (Overlay* overlay : overlays_) overlay->DrawInWorld(camera, size, stats_);
  // Comes after the overlays so that they cannot cover these signs, and before Finish so that the
  // signs' colours are adjusted too.
  painter_->PaintKeptOverSigns(list);
  RestoreDefaults();
  BindScreen(size);
  painter_->Finish(*scene_, list.adjustments);
}

}  // namespace engine
