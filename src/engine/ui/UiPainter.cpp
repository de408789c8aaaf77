#include "engine/ui/UiPainter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/KeepInSight.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// Of half the screen: how far from its middle a sign may stand and still reach into it.
constexpr float kFarthestInView = 2.5f;

struct Drawn {
  const Graphic* graphic;
  Exposure exposure;
};

// In the order of drawing. A canvas below has a turn of its own.
void Collect(const Object& object, Exposure exposure, std::vector<Drawn>& drawn) {
  exposure.Include(object);
  if (exposure.alpha <= 0) return;
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->IsRunning() && graphic->color.a > 0) drawn.push_back({graphic, exposure});
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive() && !child->Get<Canvas>()) Collect(*child, exposure, drawn);
  }
}

// The topmost object with a Rect, on or above this one.
const Object* OutermostRect(const Object* object) {
  const Object* outermost = nullptr;
  for (; object; object = object->Parent()) {
    if (object->Get<Rect>()) outermost = object;
  }
  return outermost;
}

// The trees of rectangles that stand in the world near the view, from the farthest to the nearest.
std::vector<const Object*> FindSigns(const Mat4& toClip) {
  const auto project = [&](const Object* sign) { return toClip * Vec4(sign->Position(), 1); };
  std::vector<const Object*> signs;
  Use<Ui>().widgets.ForEach([&](const Widget& widget) {
    if (widget.Owner().GetInParents<Canvas>()) return;
    const Object* sign = OutermostRect(&widget.Owner());
    const Vec4 place = project(sign);
    const bool inView = std::max(std::abs(place.x), std::abs(place.y)) < kFarthestInView * place.w;
    if (inView && std::ranges::find(signs, sign) == signs.end()) signs.push_back(sign);
  });
  std::ranges::stable_sort(signs, std::greater(), [&](const Object* sign) { return project(sign).w; });
  return signs;
}

void Paint(const std::vector<Drawn>& drawn, UiBatch& batch) {
  for (const auto& [graphic, exposure] : drawn) {
    batch.Begin(graphic->Owner().WorldMatrix(), exposure, !exposure.canvas && !graphic->onTop);
    graphic->Draw(batch);
  }
}

}  // namespace

UiBatch& UiPainter::Batch() {
  if (!batch_) batch_ = std::make_unique<UiBatch>();
  return *batch_;
}

void UiPainter::DrawInWorld(const Camera& camera, IVec2 size, DrawStats& stats) {
  const Mat4 toClip = camera.Projection(static_cast<float>(size.x) / static_cast<float>(size.y)) * camera.View();
  std::vector<Drawn> drawn;
  for (const Object* sign : FindSigns(toClip)) {
    Exposure exposure = sign->Parent() ? Exposure::Of(*sign->Parent()) : Exposure();
    if (const auto* piece = sign->GetInParents<SeeThrough>(); piece && piece->IsRunning()) {
      exposure.alpha *= piece->OpacityFrom(camera.Position());
    }
    Collect(*sign, exposure, drawn);
  }
  if (drawn.empty()) return;
  std::ranges::stable_sort(drawn, {}, [](const Drawn& item) { return item.graphic->sortingOrder; });
  Paint(drawn, Batch());
  Batch().Flush(toClip, stats);
}

void UiPainter::DrawOnScreen(IVec2 /*size*/, DrawStats& stats) {
  std::vector<const Canvas*> canvases;
  Use<Ui>().canvases.ForEach([&](const Canvas& canvas) { canvases.push_back(&canvas); });
  std::ranges::sort(canvases, DrawnBefore);
  std::vector<Drawn> drawn;
  for (const Canvas* canvas : canvases) Collect(canvas->Owner(), {}, drawn);
  if (drawn.empty()) return;
  Paint(drawn, Batch());

  const Vec2 screen = Canvas::ScreenSize();
  Mat4 toClip = glm::ortho(0.0f, screen.x, 0.0f, screen.y);
  toClip[2][2] = 0;  // depth means nothing here, and must not clip a widget that is turned or moved along z
  Batch().Flush(toClip, stats);
}

// Signs in the world may or may not be hidden by what stands before them; canvases always show.
bool UiPainter::Rehearse(int step, bool inWorld, DrawStats& stats) {
  const int depthTests = inWorld ? 2 : 1;
  if (step >= 2 * depthTests) return false;
  Batch().Rehearse(/*textured=*/step % 2 == 0, /*depthTested=*/step >= 2, stats);
  return true;
}

}  // namespace engine
