#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Exposure.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

// Where things stand on the screen, in canvas units, as the camera and the interface show them now.

inline bool Overlap(const engine::Region& a, const engine::Region& b) {
  const Vec2 shared = a.Within(b).Size();
  return shared.x > 0 && shared.y > 0;
}

// Where on the screen the camera shows these points of the world.
inline engine::Region Shown(const std::vector<Vec3>& points) {
  engine::Region region{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3& point : points) {
    const Vec2 at = Vec2(engine::Canvas::FromWorld(point));
    region = {glm::min(region.min, at), glm::max(region.max, at)};
  }
  return region;
}

// A rectangle that stands in the world, such as a sign.
inline engine::Region ShownRect(const engine::Rect& rect) {
  const engine::Region local = rect.LocalBounds();
  std::vector<Vec3> corners;
  for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    corners.push_back(rect.Owner().ToWorld(Vec3(corner, 0)));
  }
  return Shown(corners);
}

// Where the writing of a text that stands in the world is drawn.
inline engine::Region ShownText(const engine::Text& text) {
  const engine::Region box = text.Layout().bounds;
  std::vector<Vec3> corners;
  for (const Vec2& corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
    corners.push_back(text.Owner().ToWorld(Vec3(corner, 0)));
  }
  return Shown(corners);
}

inline engine::Region ShownBox(const engine::Bounds& box) {
  std::vector<Vec3> corners;
  for (int i = 0; i < 8; ++i) {
    corners.emplace_back(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z);
  }
  return Shown(corners);
}

// What the interface draws over the world, with the path of each piece, less the bands that only shade it.
inline std::vector<std::pair<engine::Region, std::string>> DrawnInterface() {
  using namespace engine;
  std::vector<std::pair<Region, std::string>> drawn;
  const float width = Canvas::ScreenSize().x;
  for (const Graphic* graphic : World::Current().Root().GetAllBelow<Graphic>()) {
    const Exposure exposure = Exposure::Of(graphic->Owner());
    if (!graphic->IsRunning() || !exposure.canvas || exposure.alpha <= 0.05f || graphic->color.a <= 0) continue;
    const Region bounds = graphic->GetRect().WorldBounds().Within(exposure.clip);
    if (bounds.IsEmpty() || bounds.Size().x >= width * 0.9f) continue;
    drawn.emplace_back(bounds, graphic->Owner().Path());
  }
  return drawn;
}
