/*
 * Lays props out from a seed and draws them. OnBound turns the weighted paths into choices_ and
 * refuses settings that could make too many props. Show lays out again only when the owner's world
 * matrix has changed, and otherwise draws from props_, which are already in world space. FillArea
 * walks a jittered grid and FollowLine walks a line; both ask IsFree about a point before they
 * call Place, and share one Generator, so the order of draws decides the layout.
 */
#include "engine/render/Scatter.h"

#include "engine/render/DrawList.h"
#include "engine/render/ModelMesh.h"
#include "engine/render/Noise.h"

namespace engine {
namespace {

constexpr float kMostCells = 200'000;  // a stage may come from outside
constexpr float kLeastSpacing = 0.1f;
constexpr float kLargestScale = 10;
// Below half, so two neighbours in a row keep at least 1 - 2 * 0.42 = 0.16 of the spacing between
// them.
constexpr float kWander = 0.42f;  // of a prop within its cell, as a share of the spacing
constexpr float kClumpCells = 3;  // across a clump
constexpr Vec2 kUsualScale{0.8f, 1.25f};
constexpr Vec2 kAnyTurn{0, 360};
constexpr Vec2 kShades{0.82f, 1.1f};

float Within(const Vec2& range, Generator& random) { return random.Range(range.x, range.y); }

Bounds BoundsOf(const std::vector<Vec2>& points) {
  Bounds bounds;
  for (const Vec2& point : points) bounds.Include(Vec3(point, 0));
  return bounds;
}

}  // namespace

void Scatter::Describe(Schema<Scatter>& schema) {
  FIELDS(schema, models, inside, outside, along, spacing, depth, margin, clump, scale, turn, color, seed, ground,
         avoid);
}

void Scatter::OnBound() {
  for (const auto& [path, weight] : models.Entries()) {
    choices_.push_back({ReadAs<Asset<ModelData>>(Value::OfScalar(path, true, weight.Where())), ReadAs<float>(weight)});
  }
  if (choices_.empty()) throw ContentError(Owner().Path() + ": a Scatter needs models");
  // A list too short to be an outline or a line counts as not given, and exactly one has to be
  // long enough.
  if (int{inside.size() >= 3} + int{outside.size() >= 3} + int{along.size() >= 2} != 1) {
    models.Fail("a Scatter needs one of inside, outside and along");
  }
  // The spacing is tested first, as MostProps divides by it. The negated comparison also refuses a
  // NaN, for which every comparison is false.
  if (spacing < kLeastSpacing || !(MostProps() <= kMostCells)) models.Fail("the spacing is too fine for this area");
  if (depth < 0) models.Fail("a band's depth cannot be below 0");
  if (scale && !(glm::clamp(*scale, 0.0f, kLargestScale) == *scale)) models.Fail("the props' scale is out of range");
}

double Scatter::MostProps() const {
  if (along.size() < 2) {
    const bool isBand = outside.size() >= 3;
    // The same sum as in FillArea, before it is cut to whole cells: an outline of 10 by 6 at
    // spacing 2 gives 6 * 4 = 24. The two have to change together.
    const Vec2 cells = (Vec2(BoundsOf(isBand ? outside : inside).Size()) + (isBand ? 2 * depth : 0)) / spacing + 1.0f;
    return cells.x * cells.y;
  }
  double pieces = 0;
  // Never less than the rounded count in FollowLine: a length of 5 at spacing 2 counts 3.5 here
  // and gives 3 pieces there.
  for (std::size_t i = 1; i < along.size(); ++i) pieces += 1 + glm::distance(along[i], along[i - 1]) / spacing;
  return pieces;
}

double Scatter::MostShapes() const {
  std::size_t most = 0;
  for (const Choice& choice : choices_) {
    std::size_t shapes = 0;
    for (const ModelData::Joint& joint : choice.model->Joints()) shapes += joint.shapes.size();
    most = std::max(most, shapes);
  }
  return MostProps() * static_cast<double>(most);
}

double Scatter::StepsToLayOut() const {
  double steps =
      static_cast<double>(inside.size() + outside.size() + choices_.size()) + (ground ? ground->Intricacy() : 0);
  for (const GroundRegion& region : avoid) steps += region.Intricacy();
  return MostProps() * steps;
}

void Scatter::Show(DrawList& list) const {
  // Empty at first, which differs from any matrix, so the first draw lays out. Only the matrix is
  // compared: a field changed later has no effect until the object moves.
  if (laidOutAt_ != Owner().WorldMatrix()) {
    laidOutAt_ = Owner().WorldMatrix();
    props_.clear();
    Generator random(seed);
    along.size() >= 2 ? FollowLine(random) : FillArea(random);
  }
  for (const Prop& prop : props_)
    list.AddProp(*prop.model, prop.matrix, prop.bounds, Color(Vec3(color) * prop.shade, 1));
}

void Scatter::FillArea(Generator& random) const {
  const bool isBand = outside.size() >= 3;
  const GroundRegion area{.outline = isBand ? outside : inside};
  const Bounds bounds = BoundsOf(area.outline);
  const float beyond = isBand ? depth : 0;
  const IVec2 cells = (Vec2(bounds.Size()) + 2 * beyond) / spacing + 1.0f;
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      // Every other row is shifted by half a cell, so that props do not line up in columns.
      Vec2 cell(static_cast<float>(column) + (row % 2 == 0 ? 0.25f : 0.75f), static_cast<float>(row) + 0.5f);
      cell.x += random.Range(-kWander, kWander);
      cell.y += random.Range(-kWander, kWander);
      const Vec2 point = Vec2(bounds.min) - beyond + cell * spacing;
      const float distance = area.Distance(point);
      // Distance is negative inside the outline. With a margin of 0.3, a filled area drops a point
      // at -0.2, and a band keeps points from 0.3 to `depth` outside.
      if (isBand ? distance < margin || distance > depth : distance > -margin) continue;
      // Neighbouring cells read similar noise, so bare ground comes in patches. The smoothstep is
      // never below 0, so a clump of 0 drops nothing.
      if (glm::smoothstep(0.0f, 1.0f, SmoothNoise(cell / kClumpCells, seed)) < clump || !IsFree(point)) continue;
      // Drawn in a statement of its own, since the order in which a call's arguments are evaluated
      // is not fixed and the layout hangs on the order of draws.
      const float yaw = Within(turn.value_or(kAnyTurn), random);
      Place(point, yaw, Vec3(Within(scale.value_or(kUsualScale), random)), random);
    }
  }
}

void Scatter::FollowLine(Generator& random) const {
  for (std::size_t i = 1; i < along.size(); ++i) {
    const Vec2 way = along[i] - along[i - 1];
    const float pieces = std::max(1.0f, std::round(glm::length(way) / spacing));
    // A piece is taken to be one spacing long. A stretch of 7 at spacing 2 gets 4 pieces, each
    // scaled to 7 / 8 along X, so they meet without gaps.
    const Vec3 stretch(glm::length(way) / (pieces * spacing), 1, 1);
    for (int piece = 0; piece < static_cast<int>(pieces); ++piece) {
      const Vec2 point = along[i - 1] + way * ((static_cast<float>(piece) + 0.5f) / pieces);
      if (!IsFree(point)) continue;
      // A positive turn about Y takes +X toward -Z, hence the minus: a way of (0, 1), along +Z,
      // needs -90 degrees.
      const float yaw = glm::degrees(std::atan2(-way.y, way.x)) + Within(turn.value_or(Vec2(0)), random);
      Place(point, yaw, stretch * Within(scale.value_or(Vec2(1)), random), random);
    }
  }
}

bool Scatter::IsFree(const Vec2& point) const {
  // The ground is asked in world space, while the avoided regions share the object's own space
  // with `point`.
  if (ground && ground->Clearance(Owner().ToWorld({point.x, 0, point.y})) < margin) return false;
  return std::ranges::none_of(avoid, [&](const GroundRegion& region) { return region.Distance(point) < margin; });
}

const ModelData& Scatter::Choose(Generator& random) const {
  float total = 0;
  for (const Choice& choice : choices_) total += choice.weight;
  float draw = random.Range(0.0f, total);
  for (const Choice& choice : choices_) {
    // With weights 1 and 3, a draw of 2.5 goes to 1.5 and then to -1.5, which picks the second.
    draw -= choice.weight;
    if (draw < 0) return *choice.model;
  }
  // Reached when the draw equals the total, when rounding leaves a remainder, or when all weights
  // are 0.
  return *choices_.back().model;
}

void Scatter::Place(const Vec2& point, float yaw, const Vec3& size, Generator& random) const {
  const ModelData& model = Choose(random);
  const Mat4 matrix = Owner().WorldMatrix() * Compose({point.x, 0, point.y}, AroundY(yaw), size);
  props_.push_back({&model, matrix, model.Baked().bounds.Transformed(matrix), Within(kShades, random)});
}

}  // namespace engine
