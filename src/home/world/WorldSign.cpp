#include "home/world/WorldSign.h"

#include <limits>

#include "engine/render/Marker.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Exposure.h"
#include "engine/ui/Ui.h"
#include "home/wallet/Tag.h"

namespace home {

namespace {

constexpr float kRoom = 8;                   // canvas units that a sign keeps from the screen's edge and the interface
constexpr float kFadeSeconds = 0.2f;         // from wholly shown to gone
constexpr float kBackdropShare = 0.9f;       // of the screen's width: what is as wide only shades the world
constexpr std::uint64_t kFramesPerLook = 6;  // every sign looks at the screen in the same frame, ten times a second
constexpr int kFigureSteps = 8;              // points across a square's figure, each way, that a sign may not hide
constexpr float kComebackShare = 0.2f;       // of its height, on each side: the more room that a faded sign waits for,
                                             // so that a stall's pulse or a small step does not make it flicker
constexpr std::string_view kPassing = "Passing";  // the tag of what only flies by on the screen: signs let it

bool Overlap(const Region& a, const Region& b) {
  const Vec2 shared = a.Within(b).Size();
  return shared.x > 0 && shared.y > 0;
}

Region Around(std::span<const Vec3> points) {
  Region region{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3& point : points) region = {glm::min(region.min, Vec2(point)), glm::max(region.max, Vec2(point))};
  return region;
}

// What the signs are read against, worked out once in a frame in which they look. A game started again counts its
// frames from the start, so what is kept is held by handles.
struct Screen {
  std::vector<Region> interface;     // where the interface draws, in canvas units
  std::vector<Ref<Marker>> squares;  // the squares of the ground that can be stood on
};

// Of the interface, what only flies by, such as the icons of a sale on their way to their counter.
bool IsPassing(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above->tag == kPassing) return true;
  }
  return false;
}

const Screen& Current() {
  static std::uint64_t frame = std::numeric_limits<std::uint64_t>::max();
  static Screen screen;
  if (std::exchange(frame, Time::Frame()) == Time::Frame()) return screen;
  screen.interface.clear();
  const float backdrop = Canvas::ScreenSize().x * kBackdropShare;
  Use<Ui>().widgets.ForEach([&](const Widget& widget) {
    const auto* graphic = dynamic_cast<const Graphic*>(&widget);
    if (!graphic || graphic->color.a <= 0) return;
    const Exposure exposure = Exposure::Of(widget.Owner());
    if (!exposure.canvas || exposure.alpha <= 0 || IsPassing(widget.Owner())) return;
    const Region bounds = widget.GetRect().WorldBounds().Within(exposure.clip);
    if (!bounds.IsEmpty() && bounds.Size().x < backdrop) screen.interface.push_back(bounds);
  });
  screen.squares.clear();
  for (Marker* marker : World::Current().Root().GetAllBelow<Marker>()) {
    if (marker->Owner().tag == Tag::Zone && marker->color.a > 0) screen.squares.push_back(marker);
  }
  return screen;
}

// Whether any of the square's figure is shown within that part of the screen.
bool Hides(const Region& shown, const Marker& marker) {
  const Vec3 scale = marker.Owner().WorldScale();
  const Vec2 half = marker.size * Vec2(scale.x, scale.z) * 0.5f;
  const Vec3 center = Flat(marker.Position());
  std::array<Vec3, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 side(i % 2 ? 1 : -1, i / 2 ? 1 : -1);
    corners[i] = Canvas::FromWorld(center + Vec3(side.x * half.x, 0, side.y * half.y));
  }
  if (!Overlap(shown, Around(corners))) return false;
  for (int x = -kFigureSteps; x <= kFigureSteps; ++x) {
    for (int z = -kFigureSteps; z <= kFigureSteps; ++z) {
      const Vec2 at = Vec2(x, z) / static_cast<float>(kFigureSteps);
      if (marker.shape != Marker::Shape::Box && glm::dot(at, at) > 1) continue;
      if (shown.Contains(Vec2(Canvas::FromWorld(center + Vec3(at.x * half.x, 0, at.y * half.y))))) return true;
    }
  }
  return false;
}

}  // namespace

void WorldSign::OnFirstFrame() {
  clear_ = true;
  clear_ = IsClear();
  group->alpha = clear_ ? 1 : 0;
}

void WorldSign::OnFrame() {
  if (Time::Frame() % kFramesPerLook == 0) clear_ = IsClear();
  const float step = Time::Delta() / kFadeSeconds;
  group->alpha = clear_ ? std::min(group->alpha + step, 1.0f) : std::max(group->alpha - step, 0.0f);
}

bool WorldSign::IsClear() const {
  const Region local = Owner().Get<Rect>()->LocalBounds();
  std::array<Vec3, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner(i % 2 ? local.max.x : local.min.x, i / 2 ? local.max.y : local.min.y);
    corners[i] = Canvas::FromWorld(Owner().ToWorld(Vec3(corner, 0)));
    if (corners[i].z <= 0) return false;  // behind the camera
  }
  Region shown = Around(corners);
  if (!clear_) shown = {shown.min - shown.Size().y * kComebackShare, shown.max + shown.Size().y * kComebackShare};
  const Region room{shown.min - kRoom, shown.max + kRoom};
  if (room.Within(Region{Vec2(0), Canvas::ScreenSize()}) != room) return false;
  const Screen& screen = Current();
  if (std::ranges::any_of(screen.interface, [&](const Region& drawn) { return Overlap(room, drawn); })) return false;
  return !clearOfSquares || std::ranges::none_of(screen.squares, [&](const Ref<Marker>& square) {
    return square && Hides(shown, *square);
  });
}

}  // namespace home
