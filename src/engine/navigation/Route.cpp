/*
 * Keeps a place on a navigation mesh and a corridor of polygons from there towards a destination.
 * Join sets the place; SetDestination shifts the corridor's end or marks the route pending until
 * Plan lays a new way. NextLeg reads the corners ahead and MoveTo carries the start along. A
 * destination is held only together with a mesh.
 */
#include "engine/navigation/Route.h"

#include <array>

#include "engine/base/Time.h"

namespace engine {
namespace {

// Plan's buffer holds one fewer, 255, since setCorridor needs a path shorter than the corridor's
// capacity.
constexpr int kMostPolygons = 256;
constexpr int kCornersAhead = 4;
constexpr float kJoinReach = 10;         // units
constexpr float kDestinationReach = 40;  // units
constexpr float kLongestNudge = 1.5f;    // units that a destination may move without a new search
constexpr double kFreshSeconds = 0.5;

Vec3 FlatPoint(const float* point) { return {point[0], 0, point[2]}; }

}  // namespace

Route::Route() { corridor_.init(kMostPolygons); }

void Route::Join(std::shared_ptr<NavMesh> mesh, const Vec3& point) {
  const std::optional<NavMesh::Spot> spot = mesh ? mesh->Nearest(point, kJoinReach) : std::nullopt;
  if (!spot) return Leave();
  mesh_ = std::move(mesh);
  corridor_.reset(spot->polygon, &spot->point.x);
  pending_ = destination_.has_value();
}

void Route::Leave() {
  mesh_.reset();
  destination_.reset();
  pending_ = false;
}

void Route::SetDestination(const Vec3& point) {
  const Vec3 flat = Flat(point);
  if (!mesh_ || destination_ == flat) return;
  // Measured from the last destination, so a target creeping 1 unit at a time does not become
  // pending by that; IsStale reports it once the plan is 0.5 seconds old.
  pending_ = pending_ || !destination_ || glm::distance(*destination_, flat) > kLongestNudge;
  destination_ = flat;
  if (!pending_) corridor_.moveTargetPosition(&flat.x, &mesh_->query, &mesh_->filter);
}

Vec3 Route::End() const { return FlatPoint(corridor_.getTarget()); }

Vec3 Route::Position() const { return FlatPoint(corridor_.getPos()); }

bool Route::IsStale() const {
  return destination_ && *destination_ != plannedFor_ && Time::Now() - plannedAt_ >= kFreshSeconds;
}

void Route::Plan() {
  pending_ = false;
  // Noted even if the search then fails, so that IsStale stays false until the destination
  // changes.
  plannedFor_ = *destination_;
  plannedAt_ = Time::Now();
  const Vec3 start = Position();
  const dtPolyRef first = corridor_.getFirstPoly();
  // Each early return below thus leaves a way that ends where it starts.
  corridor_.reset(first, &start.x);
  const std::optional<NavMesh::Spot> goal = mesh_->Nearest(*destination_, kDestinationReach);
  if (!goal) return;

  // A straight line is the usual case, and cheaper and straighter than a search.
  std::array<dtPolyRef, kMostPolygons - 1> polygons{};
  int count = 0;
  float hit = 0;
  Vec3 normal;
  const dtNavMeshQuery& query = mesh_->query;
  query.raycast(first, &start.x, &goal->point.x, &mesh_->filter, &hit, &normal.x, polygons.data(), &count,
                polygons.size());
  if (count == 0 || polygons[count - 1] != goal->polygon) {
    query.findPath(first, goal->polygon, &start.x, &goal->point.x, &mesh_->filter, polygons.data(), &count,
                   polygons.size());
  }
  if (count == 0) return;
  Vec3 end;
  // A search that cannot reach the goal ends in the nearest polygon it found, so the end is pulled
  // into that one.
  query.closestPointOnPolyBoundary(polygons[count - 1], &goal->point.x, &end.x);
  corridor_.setCorridor(&end.x, polygons.data(), count);
}

Route::Leg Route::NextLeg() {
  if (!destination_) return {};
  std::array<Vec3, kCornersAhead> corners;
  std::array<unsigned char, kCornersAhead> flags{};
  std::array<dtPolyRef, kCornersAhead> polygons{};
  const int count =
      corridor_.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, &mesh_->query, &mesh_->filter);
  if (count == 0) return {};
  Leg leg{Flat(corners[0]) - Position()};
  // With the first corner 3 units off, a second 4 further and the end 5 beyond, this comes to 12.
  // Past the last corner looked up it is a straight line, so a way with more bends may be longer.
  leg.remaining = glm::length(leg.toCorner) + glm::distance(Flat(corners[count - 1]), End());
  for (int i = 1; i < count; ++i) leg.remaining += glm::distance(corners[i - 1], corners[i]);
  return leg;
}

void Route::MoveTo(const Vec3& point) { corridor_.movePosition(&point.x, &mesh_->query, &mesh_->filter); }

}  // namespace engine
