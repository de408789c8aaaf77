#include "playtest/RouteFinder.h"

#include <queue>

#include "combat/map/DoorSystem.h"
#include "engine/physics/Physics.h"
#include "home/portals/Gate.h"
#include "home/wallet/Tag.h"

namespace playtest {

namespace {

constexpr float kCellSize = 0.5f;
constexpr float kClearance = 0.65f;  // a little more than the hunter's radius
constexpr float kFeelerHeight = 0.9f;
constexpr float kOutOfANook = 1.1f;  // he may start where the grid is shut; less than it takes to cross a wall
constexpr std::size_t kMostCells = 150'000;
constexpr float kOffAWayIn = 0.2f;  // that he keeps his feet from a portal's way in

}  // namespace

RouteFinder::RouteFinder(const Object* target, Doors doors)
    : target_(target),
      doors_(doors),
      walkedPast_(ReadAs<LayerMask>(Value::Parse("[Ground, Player, Enemy, Debris]", "layers"))) {}

IVec2 RouteFinder::CellOf(const Vec3& point) { return glm::round(Vec2(point.x, point.z) / kCellSize); }

Vec3 RouteFinder::CenterOf(IVec2 cell) { return Vec3(cell.x, 0, cell.y) * kCellSize; }

bool RouteFinder::Blocks(const Collider& collider, const Vec3& feet) const {
  if (doors_ == Doors::Open && collider.Owner().Get<DoorSystem_Wall>()) return false;
  if (!collider.isTrigger) return true;
  if (collider.Owner().tag != Tag::Gate) return false;
  // A portal takes his feet, not his girth.
  if (const auto* portal = collider.Owner().Get<Gate>(); portal && !portal->WayInHolds(feet, kOffAWayIn)) return false;
  // The portal that is the target, or the spot before it that he is sent to, is the one he may walk into.
  for (const Object* part = target_.Get(); part; part = part->Parent()) {
    if (part == &collider.Owner()) return false;
  }
  return true;
}

bool RouteFinder::IsOpen(IVec2 cell) {
  const auto [entry, isNew] = open_.try_emplace(KeyOf(cell));
  if (isNew) {
    const auto found = Physics::OverlapSphere(CenterOf(cell) + kUp * kFeelerHeight, kClearance, {~walkedPast_.bits});
    entry->second =
        std::ranges::none_of(found, [&](const Collider* collider) { return Blocks(*collider, CenterOf(cell)); });
  }
  return entry->second;
}

// Where he is too near scenery for the grid, he may step out through shut ground, but not through ground that a portal
// shuts, other than his way: its mouth would take him in.
bool RouteFinder::IsShutByAPortal(IVec2 cell) const {
  const auto found = Physics::OverlapSphere(CenterOf(cell) + kUp * kFeelerHeight, kClearance, {~walkedPast_.bits});
  return std::ranges::any_of(
      found, [&](const Collider* collider) { return collider->isTrigger && Blocks(*collider, CenterOf(cell)); });
}

bool RouteFinder::IsClear(const Vec3& from, const Vec3& to) {
  const int steps = static_cast<int>(glm::distance(from, to) / (kCellSize / 2)) + 1;
  for (int step = 2; step <= steps; ++step) {  // he may be standing closer to a wall than the grid allows
    if (!IsOpen(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)))) return false;
  }
  return true;
}

std::optional<std::vector<Vec3>> RouteFinder::Find(const Vec3& from, const Vec3& to, float tolerance) {
  struct Visit {
    float cost;
    IVec2 cameFrom;
  };
  struct Lead {
    float estimate;
    IVec2 cell;
    bool operator<(const Lead& other) const { return estimate > other.estimate; }
  };
  const auto remaining = [&to](IVec2 cell) { return glm::distance(CenterOf(cell), Flat(to)); };

  const IVec2 start = CellOf(from);
  std::unordered_map<std::int64_t, Visit> visits{{KeyOf(start), {0, start}}};
  std::priority_queue<Lead> leads;
  for (leads.push({remaining(start), start}); !leads.empty() && visits.size() < kMostCells;) {
    const IVec2 cell = leads.top().cell;
    leads.pop();
    if (remaining(cell) <= std::max(tolerance, kCellSize * 0.75f)) {
      std::vector<Vec3> cells{CenterOf(cell)};
      for (IVec2 back = cell; back != start;) cells.push_back(CenterOf(back = visits.at(KeyOf(back)).cameFrom));
      std::ranges::reverse(cells);
      return Straighten(Flat(from), cells);
    }
    for (const IVec2& step : {IVec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const IVec2 next = cell + step;
      const float cost = visits.at(KeyOf(cell)).cost + glm::length(Vec2(step)) * kCellSize;
      const auto known = visits.find(KeyOf(next));
      if (known != visits.end() && known->second.cost <= cost + 1e-3f) continue;
      if (!IsOpen(next) && (IsOpen(cell) || cost > kOutOfANook || IsShutByAPortal(next))) continue;
      visits[KeyOf(next)] = {cost, cell};
      leads.push({cost + remaining(next), next});
    }
  }
  return std::nullopt;
}

std::vector<Vec3> RouteFinder::Straighten(const Vec3& from, const std::vector<Vec3>& cells) {
  std::vector<Vec3> corners;
  for (std::size_t i = 2; i < cells.size(); ++i) {
    if (!IsClear(corners.empty() ? from : corners.back(), cells[i])) corners.push_back(cells[i - 1]);
  }
  corners.push_back(cells.back());
  return corners;
}

}  // namespace playtest
