/*
 * Describes boxes, spheres, capsules and walls as convex parts and keeps each collider's proxy
 * current in the collision world. Enabling adds the proxy, a move queues it, and disabling removes
 * it and ends its contacts. A setter that changes the shape goes through Reshape, which marks the
 * proxy before queueing it, while a new centre counts as a mere move. ClosestPoint and Footprints
 * build fresh pieces from Parts instead of reading the proxy.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

constexpr int kFootprintDirections = 16;

// Uses the owner's scale and place of this moment, so it also works while the collider is off or a
// move is still queued.
std::vector<Piece> PiecesNow(const Collider& collider) {
  std::vector<Piece> pieces = ShapePieces(collider);
  PlacePieces(collider, pieces);
  return pieces;
}

Footprint FootprintOf(const Convex& convex) {
  Footprint footprint{.bottom = convex.Farthest(-kUp).y, .top = convex.Farthest(kUp).y};
  for (int i = 0; i < kFootprintDirections; ++i) {
    // The directions lie 22.5 degrees apart and start at 11.25, so none points squarely at a side
    // of an unrotated box, where a whole edge would be equally far. The four in each quarter then
    // find the same corner, and 16 points come down to 4.
    const Vec3 point = convex.Farthest(AroundY((static_cast<float>(i) + 0.5f) * 360 / kFootprintDirections) * kForward);
    const Vec2 corner(point.x, point.z);
    if (std::ranges::find(footprint.corners, corner) == footprint.corners.end()) footprint.corners.push_back(corner);
  }
  return footprint;
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
  FIELDS(schema, isTrigger, swept);
  schema.Property<&Collider::Center, &Collider::SetCenter>("center");
}

Collider::Collider() : proxy_(std::make_unique<ColliderProxy>()) { proxy_->collider = this; }

Collider::~Collider() {
  if (proxy_->serial != 0) Use<PhysicsSystem>().collisions.Remove(*proxy_);
}

void Collider::OnEnable() {
  Owner().AnnounceMoves();
  Use<PhysicsSystem>().Wake();
  Use<PhysicsSystem>().collisions.Add(*proxy_);
}

void Collider::OnDisable() {
  Use<PhysicsSystem>().collisions.Remove(*proxy_);
  Use<PhysicsSystem>().contacts.EndThoseOf(*proxy_);
}

void Collider::OnMoved() {
  if (IsRunning()) Use<PhysicsSystem>().collisions.Queue(*proxy_);
}

void Collider::Reshape() {
  // Set even while the collider is off, when OnMoved does nothing, so that the change is not
  // forgotten.
  proxy_->reshaped = true;
  OnMoved();
}

void Collider::SetCenter(const Vec3& center) {
  center_ = center;
  OnMoved();
}

Vec3 Collider::WorldCenter() const { return Owner().ToWorld(center_); }

void Collider::SweepFromHere() {
  if (swept) proxy_->sweepStart = WorldCenter();
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
  std::optional<Gap> least;
  for (const Piece& piece : PiecesNow(*this)) {
    const std::optional<Gap> gap = GapBetween(PointAt(point), piece.convex);
    // No gap, or one of no width, counts as inside, and one such part settles it for the whole
    // collider.
    if (!gap || gap->width <= 0) return point;
    if (!least || gap->width < least->width) least = gap;
  }
  // The normal points from the shape towards the point: from x = 5 with a gap of 3 along +x, the
  // answer is x = 2. A collider without parts, such as a wall with no points, gives its centre.
  return least ? point - least->normal * least->width : WorldCenter();
}

std::vector<Footprint> Collider::Footprints() const {
  std::vector<Footprint> footprints;
  for (const Piece& piece : PiecesNow(*this)) footprints.push_back(FootprintOf(piece.convex));
  return footprints;
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Property<&BoxCollider::Size, &BoxCollider::SetSize>("size");
  schema.Shorthand("size");
}

void BoxCollider::SetSize(const Vec3& size) {
  // std::exchange returns the old size, so setting the same one again rebuilds nothing.
  if (std::exchange(size_, size) != size) Reshape();
}

std::vector<ColliderPart> BoxCollider::Parts(const Vec3& scale) const { return {{.halfSize = size_ * scale / 2.0f}}; }

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
  schema.Property<&SphereCollider::Radius, &SphereCollider::SetRadius>("radius");
  schema.Shorthand("radius");
}

void SphereCollider::SetRadius(float radius) {
  if (std::exchange(radius_, radius) != radius) Reshape();
}

std::vector<ColliderPart> SphereCollider::Parts(const Vec3& scale) const {
  // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
  // -3, 2) becomes 1.5.
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return {{ColliderPart::Form::Capsule, Vec3(radius_ * largest)}};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
  schema.Member<&CapsuleCollider::radius_>("radius");
  schema.Member<&CapsuleCollider::height_>("height");
}

float CapsuleCollider::WorldRadius() const {
  const Vec3 scale = glm::abs(Owner().WorldScale());
  // Y is left out, since it stretches the height and not the girth.
  return radius_ * std::max(scale.x, scale.z);
}

std::vector<ColliderPart> CapsuleCollider::Parts(const Vec3& scale) const {
  return {{ColliderPart::Form::Capsule, {WorldRadius(), height_ * scale.y / 2, WorldRadius()}}};
}

void WallCollider::Describe(Schema<WallCollider>& schema) {
  schema.Member<&WallCollider::points_>("points");
  schema.Member<&WallCollider::closed_>("closed");
  schema.Member<&WallCollider::height_>("height");
  schema.Member<&WallCollider::thickness_>("thickness");
}

std::vector<Vec2> WallCollider::WorldPoints() const {
  std::vector<Vec2> points;
  for (const Vec2& point : points_) {
    const Vec3 placed = Owner().ToWorld(Center() + Vec3(point.x, 0, point.y));
    points.emplace_back(placed.x, placed.z);
  }
  return points;
}

// A slab for each stretch and a round post on each point, so that a bend has neither a notch nor a corner sticking out.
std::vector<ColliderPart> WallCollider::Parts(const Vec3& scale) const {
  const Vec3 half(thickness_ / 2, height_ * scale.y / 2, thickness_ / 2);
  // Raised by half the height so that the wall stands on the collider's centre: a height of 4
  // reaches from 0 to 4, with its middle at 2.
  const auto middleOf = [&](std::size_t i) { return Vec3(points_[i].x, height_ / 2, points_[i].y) * scale; };
  std::vector<ColliderPart> parts;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Vec3 from = middleOf(i);
    parts.push_back({ColliderPart::Form::Capsule, half, from});
    // Three points make three posts, with two slabs when open; when closed, the remainder below
    // joins point 2 to point 0 with a third.
    if (i + 1 == points_.size() && !closed_) break;
    const Vec3 to = middleOf((i + 1) % points_.size());
    // The slab's length lies along its own z, which LookRotation turns to follow the stretch.
    parts.push_back({ColliderPart::Form::Box,
                     {half.x, half.y, glm::distance(from, to) / 2},
                     (from + to) / 2.0f,
                     LookRotation(to - from)});
  }
  return parts;
}

}  // namespace engine
