/*
 * Walks the world's active objects once for one camera and lets the running visuals on its layers
 * sort what they show into batches. The viewpoint has to be complete before the walk starts,
 * because visuals and the Add methods cull and orient by it. Marks found on an object sit in
 * `piece_` while its subtree is gathered, and quads and props added meanwhile take their fading
 * from them. Flat shapes become premultiplied quads; resting models become instanced copies, or
 * single draws once they are faded.
 */
#include "engine/render/DrawList.h"

#include <glm/gtc/constants.hpp>

#include "engine/base/Time.h"
#include "engine/render/KeepInSight.h"
#include "engine/render/ModelMesh.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kShadowCell = DrawList::kSpriteCells - 1;
constexpr Color kShadowColor{0.02f, 0.03f, 0.09f, 0.55f};
constexpr float kShadowFadeHeight = 10;  // a body this high casts none
constexpr float kFarthestFocus = 60;

// With no alpha, a premultiplied colour only adds.
Vec4 Premultiplied(const Color& color, bool additive) {
  const float alpha = Clamp01(color.a);
  return {Vec3(color) * alpha, additive ? 0 : alpha};
}

// `corner` runs from -1 to 1 over the cell.
void AddVertex(Triangles& batch, const Vec3& position, int cell, const Vec2& corner, const Vec4& color) {
  // Stays 1% inside the cell, so that smooth sampling does not pull in its neighbour: the left
  // edge of cell 2 is at 2.01 / 8.
  const Vec2 unit = corner * 0.49f + 0.5f;
  const Vec4 sheetPlace((static_cast<float>(cell) + unit.x) / DrawList::kSpriteCells, unit.y, 0, 0);
  batch.vertices.insert(batch.vertices.end(), {Vec4(position, 1), sheetPlace, color});
}

}  // namespace

// Members are initialised in the order of their declaration, and `focus` needs `eye` and
// `forward`. From a height of 10 with forward.y at -0.5, the ground is 20 ahead; a level or rising
// view has its focus at the eye.
DrawList::Viewpoint::Viewpoint(const Camera& camera)
    : viewProjection(camera.ViewProjection()),
      frustum(viewProjection),
      eye(camera.Position()),
      right(camera.Owner().Rotation() * kRight),
      up(camera.Owner().Rotation() * kUp),
      forward(camera.Owner().Forward()),
      focus(eye + forward * (forward.y < 0 ? glm::clamp(-eye.y / forward.y, 0.0f, kFarthestFocus) : 0)) {}

DrawList::DrawList(const Camera& camera) : view(camera) { Gather(World::Current().Root(), 0, camera.layers); }

void DrawList::Gather(const Object& object, int parentLayer, LayerMask layers) {
  // Put back at the end, so that marks reach the descendants but not the siblings. An inner mark
  // replaces an outer one's opacity; the two are not multiplied.
  const Piece outer = piece_;
  if (const auto* marked = object.Get<SeeThrough>(); marked && marked->IsRunning()) {
    piece_.seeThrough = true;
    piece_.opacity = marked->OpacityFrom(view.eye);
  }
  if (const auto* kept = object.Get<KeepInSight>(); kept && kept->IsRunning()) {
    piece_.kept = kept->overSigns;
    piece_.showsThrough = kept->showThrough;
  }
  // The children are visited even if this layer is left out, as they may have a layer of their
  // own.
  const int layer = object.layer == 0 ? parentLayer : object.layer;
  if (layers.Has(layer)) {
    for (const auto& component : object.Components()) {
      const auto* visual = dynamic_cast<const Visual*>(component.get());
      if (visual && visual->IsRunning()) visual->Show(*this);
    }
  }
  for (const auto& child : object.Children()) {
    if (child->IsActiveSelf()) Gather(*child, layer, layers);
  }
  piece_ = outer;
}

void DrawList::AddCopy(const ModelData& model, const Mat4& matrix, const Color& tint) {
  // Holds an index and not a pointer, since `copies` moves its elements as it grows.
  const auto [entry, isNew] = copiesByModel_.try_emplace(&model, copies.size());
  if (isNew) copies.push_back({&model});
  // GLM stores columns. The fourth row of an affine matrix is 0, 0, 0, 1, so three rows and the
  // tint suffice, which makes kCopyAttributes.
  const Mat4 rows = glm::transpose(matrix);
  std::vector<Vec4>& attributes = copies[entry->second].attributes;
  attributes.insert(attributes.end(), {rows[0], rows[1], rows[2], tint});
}

void DrawList::AddProp(const ModelData& model, const Mat4& matrix, const Bounds& bounds, const Color& tint) {
  if (view.frustum.Meets(bounds)) {
    const float opacity = piece_.seeThrough ? KeepInSight::OpacityOf(bounds, view.eye, KeepInSight::kLowestProp) : 1;
    AddStill(model, matrix, Color(Vec3(tint), tint.a * opacity));
  }
  // Outside the test above, because a shadow on the ground can be in view while its model is not;
  // AddQuad tests it by itself.
  if (model.shadow > 0) AddShadow(matrix[3], model.shadow * WidthScale(matrix), 1);
}

void DrawList::AddStill(const ModelData& model, const Mat4& matrix, const Color& tint) {
  if (tint.a < 1) {
    fadedModels.push_back({&model, {matrix}, tint, 0});
  } else {
    AddCopy(model, matrix, tint);
  }
}

void DrawList::AddShadow(const Vec3& position, float radius, float strength) {
  Color color = kShadowColor;
  // At a height of 5 the shadow has half its strength, and it fades likewise below the ground.
  color.a *= strength * Clamp01(1 - std::abs(position.y) / kShadowFadeHeight);
  AddQuad(decals, {Flat(position) + kUp * kDecalLift, kRight * radius, kForward * radius, color, {}, false},
          kShadowCell);
}

void DrawList::AddDecal(Sprite sprite) {
  sprite.center.y = kDecalLift;
  AddQuad(decals, sprite, static_cast<int>(sprite.shape));
}

void DrawList::AddBillboard(Sprite sprite) {
  const Vec3 sight = sprite.center - view.eye;
  // Moving and shrinking by one factor keeps the size on screen: a radius of 1 seen from 10 away
  // is drawn at 9 with a radius of 0.9. The lower limit of 0.5 keeps a large or close one from
  // being pulled into the eye.
  const float nearer = std::max(0.5f, 1 - glm::length(sprite.across) / std::max(glm::length(sight), 0.01f));
  sprite.center = view.eye + sight * nearer;
  sprite.across *= nearer;
  sprite.along *= nearer;
  AddSprite(sprite);
}

void DrawList::AddSprite(const Sprite& sprite) { AddQuad(sprites, sprite, static_cast<int>(sprite.shape)); }

void DrawList::AddQuad(Triangles& batch, const Sprite& sprite, int cell) const {
  const float alpha = sprite.color.a * piece_.opacity;
  if (alpha <= 0 || !view.frustum.Meets(sprite.center, glm::length(sprite.across + sprite.along))) return;
  const Vec4 color = Premultiplied(Color(Vec3(sprite.color), alpha), sprite.additive);
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    AddVertex(batch, sprite.center + sprite.across * corner.x + sprite.along * corner.y, cell, corner, color);
  }
  batch.CloseFan(4);
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points, bool additive) {
  const int cell = static_cast<int>(additive ? ParticleShape::Soft : ParticleShape::Disc);
  const auto addEdge = [&](std::size_t i, float firstSide) {
    const RibbonPoint& point = points[i];
    // Inner points take the direction between both neighbours, so adjoining segments share the
    // same edge there; the end points have only one neighbour to go by.
    const Vec3 way = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    // A soft beam looks half as wide as it is.
    const Vec3 side = Normalized(glm::cross(way, point.position - view.eye)) * point.width * (additive ? 1 : 0.5f);
    // The second edge is added in the opposite order, so that the four corners run around the quad
    // and the fan does not cross itself.
    for (const float sign : {firstSide, -firstSide}) {
      AddVertex(sprites, point.position + side * sign, cell, {sign, 0}, Premultiplied(point.color, additive));
    }
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3& from = points[i - 1].position;
    if (!view.frustum.Meets(from, glm::distance(from, points[i].position) + points[i].width)) continue;
    addEdge(i - 1, -1);
    addEdge(i, 1);
    sprites.CloseFan(4);
  }
}

float WidthScale(const Mat4& matrix) { return std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[2]))); }

float PhaseOf(const Component& component, float seconds) {
  constexpr Vec3 kTurnsPerUnit{0.031f, 0, 0.023f};  // little, or a moving thing would change its beat
  // The floor taken below leaves a fraction from 0 to 1 for negative positions too: 2.5 turns and
  // -0.5 turns both give half a cycle.
  const double turns = Time::Now() / std::max(seconds, 0.01f) + glm::dot(component.Position(), kTurnsPerUnit);
  return static_cast<float>(turns - std::floor(turns)) * glm::two_pi<float>();
}

}  // namespace engine
