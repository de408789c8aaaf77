#include "engine/navigation/Walker.h"

namespace engine {
namespace {

constexpr float kLongestStep = 0.4f;  // units; no blocker is jumped in one
constexpr float kSteeringGap = 0.2f;  // units before a blocker at which it turns aside
constexpr float kTolerance = 0.005f;  // units
constexpr float kWideHalfSize = 2;    // units; a wider obstacle is waited at
constexpr float kPushSpeed = 4;       // units a second out of an overlap
constexpr float kSideSeconds = 0.4f;  // for which it keeps to the side it has chosen
constexpr float kStuckShare = 0.15f;  // of its pace
constexpr float kOtherSideSeconds = 0.5f;
constexpr float kGiveUpSeconds = 1.5f;
constexpr float kNewErrand = 1;  // units by which a destination must differ to be worth a new try
constexpr int kMostSteps = 32;

bool IsWide(const Blocker& blocker) { return std::max(blocker.halfSize.x, blocker.halfSize.y) > kWideHalfSize; }

}  // namespace

void Walker::Locate(const std::shared_ptr<NavMesh>& mesh) {
  const Vec3 place = agent_.Position();
  const bool joining = !route.Mesh() || route.Mesh() != mesh;
  carried_ = !joining && lastPlace_ != place;
  lastPlace_ = place;
  if (joining || glm::distance(Flat(place), route.Position()) > kLongestStep) {
    route.Join(mesh, place);
  } else if (carried_) {
    route.MoveTo(Flat(place));
  }
}

void Walker::Leave() {
  route.Leave();
  velocity_ = Vec3(0);
  pace_ = stuckSeconds_ = sideSecondsLeft_ = 0;
  endTaken_ = false;
}

void Walker::SetDestination(const Vec3& point) {
  if (!route.Destination() || glm::distance(*route.Destination(), Flat(point)) > kNewErrand) {
    stuckSeconds_ = 0;
    endTaken_ = false;
  }
  route.SetDestination(point);
}

float Walker::Radius() const { return agent_.radius * std::abs(agent_.Owner().WorldScale().x); }

float Walker::Reach(float seconds) const { return Radius() + kSteeringGap + (agent_.speed + kPushSpeed) * seconds; }

float Walker::RemainingDistance() {
  if (route.IsPending()) return glm::distance(route.Position(), *route.Destination());
  return endTaken_ || stuckSeconds_ >= kGiveUpSeconds ? 0 : route.NextLeg().remaining;
}

void Walker::Walk(Blockers nearby, float seconds) {
  velocity_ = Vec3(0);
  if (carried_) return;
  if (agent_.stopped) {
    pace_ = 0;
    MoveObject(false, seconds);
    return;
  }
  const Vec3 start = route.Position();
  LookAround(nearby);
  Route::Leg leg = route.NextLeg();
  endTaken_ = leg.remaining > 0 && IsEndTaken();
  const float wanted = Pace(endTaken_ ? 0 : leg.remaining, seconds) * seconds;

  Vec3 push = PushApart(seconds);
  float left = wanted;
  for (int step = 0; step < kMostSteps; ++step) {
    const float length = std::min({left, kLongestStep, glm::length(leg.toCorner)});
    const Vec3 stride = length > 0 ? SteerAround(Normalized(leg.toCorner), leg.remaining) * length : Vec3(0);
    Step(stride, std::exchange(push, Vec3(0)));
    left -= length;
    if (length <= 0 || left <= kTolerance) break;
    LookAround(nearby);
    leg = route.NextLeg();
  }
  velocity_ = (route.Position() - start) / seconds;
  NoteProgress(wanted, glm::distance(start, route.Position()), seconds);
  MoveObject(wanted > 0 && stuckSeconds_ == 0, seconds);
}

void Walker::LookAround(Blockers nearby) {
  const Vec3 position = route.Position();
  const float radius = Radius();
  neighbours_.clear();
  for (const Blocker* blocker : nearby) {
    if (blocker->owner == &agent_.Owner() || (agent_.flies && blocker->isAlive)) continue;
    const Blocker::Clearance clearance = blocker->From(position, radius);
    if (clearance.gap < kLongestStep + kSteeringGap) neighbours_.push_back({blocker, clearance});
  }
}

bool Walker::IsEndTaken() const {
  return std::ranges::any_of(neighbours_, [&](const Neighbour& neighbour) {
    return neighbour.clearance.gap < kSteeringGap / 2 && neighbour.blocker->From(route.End(), Radius()).gap < 0;
  });
}

// Speeds up at its acceleration, and brakes at the same rate in time to stop.
float Walker::Pace(float remaining, float seconds) {
  const float room = std::max(remaining - agent_.stoppingDistance + kTolerance, 0.0f);
  const float acceleration = std::max(agent_.acceleration, 0.0f);
  pace_ = std::min({pace_ + acceleration * seconds, agent_.speed, std::sqrt(2 * acceleration * room), room / seconds});
  if (remaining <= agent_.stoppingDistance || pace_ < 0) pace_ = 0;
  return pace_;
}

// Keeping to one side takes it round a whole row of blockers, where choosing anew at each would trap it between two.
// Not so with agents: two who each kept to a side of the other would dance off together.
Vec3 Walker::SteerAround(Vec3 direction, float remaining) {
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [blocker, clearance] : neighbours_) {
      if (clearance.gap > std::min(kSteeringGap, remaining) || glm::dot(direction, clearance.normal) > -kTolerance)
        continue;
      if (IsWide(*blocker) || blocker->From(route.End(), Radius()).gap < 0) continue;
      const Vec3 tangent(-clearance.normal.z, 0, clearance.normal.x);
      float side = glm::dot(direction, tangent) >= 0 ? 1 : -1;
      if (!blocker->isAgent) {
        if (sideSecondsLeft_ > 0) side = side_;
        side_ = side;
        sideSecondsLeft_ = kSideSeconds;
      }
      direction = Normalized(glm::mix(tangent * side, direction, Clamp01(clearance.gap / kSteeringGap)));
    }
  }
  return direction;
}

Vec3 Walker::PushApart(float seconds) const {
  Vec3 push(0);
  for (const auto& [blocker, clearance] : neighbours_) {
    if (clearance.gap < -kTolerance) push -= clearance.normal * clearance.gap;
  }
  return Normalized(push) * std::min({glm::length(push), kPushSpeed * seconds, kSteeringGap});
}

// Other agents hold back its stride but not the push, so that those who have landed in a heap can shuffle out of it.
void Walker::Step(const Vec3& stride, const Vec3& push) {
  Vec3 motion = stride;
  const auto intrusion = [&motion](const Blocker::Clearance& clearance) {
    return -glm::dot(motion, clearance.normal) - std::max(clearance.gap, 0.0f);
  };
  const auto slideAlong = [&](bool agents) {
    for (const auto& [blocker, clearance] : neighbours_) {
      if (blocker->isAgent == agents) motion += clearance.normal * std::max(intrusion(clearance), 0.0f);
    }
  };
  slideAlong(/*agents=*/true);
  motion += push;
  slideAlong(/*agents=*/false);
  if (motion == Vec3(0)) return;
  const Vec3 start = route.Position();
  route.MoveTo(start + motion);

  // Sliding along one blocker, or along the mesh's edge, may have led into another.
  motion = route.Position() - start;
  const bool intrudes = std::ranges::any_of(neighbours_, [&](const Neighbour& neighbour) {
    const Blocker::Clearance& clearance = neighbour.clearance;
    return !neighbour.blocker->isAgent && intrusion(clearance) > (clearance.gap < -kTolerance ? 1e-4f : kTolerance);
  });
  if (intrudes) route.MoveTo(start);
}

void Walker::NoteProgress(float wanted, float made, float seconds) {
  sideSecondsLeft_ -= seconds;
  const float before = stuckSeconds_;
  stuckSeconds_ = made < wanted * kStuckShare ? stuckSeconds_ + seconds : 0;
  if (before < kOtherSideSeconds && stuckSeconds_ >= kOtherSideSeconds) side_ = -side_;
}

void Walker::MoveObject(bool turn, float seconds) {
  Object& object = agent_.Owner();
  if (turn && agent_.turnSpeed > 0) {
    object.SetRotation(
        TurnToward(object.Rotation(), LookRotation(velocity_), glm::radians(agent_.turnSpeed) * seconds));
  }
  object.SetPosition(route.Position());
  lastPlace_ = object.Position();
}

}  // namespace engine
