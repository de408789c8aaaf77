/*
 * Works out particles from a clock, a seed and a number, storing nothing for each but, in a stream
 * left behind, its birthplace. Play sets the clock and the seed; Show turns the present age into
 * the range of numbers that may be alive, and ShowParticle replays the random choices of each and
 * hands a sprite to the draw list. With leaveBehind, OnFrame records positions as the stream runs,
 * since they cannot be worked out later.
 */
#include "engine/render/Particles.h"

#include <glm/gtc/constants.hpp>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kMostAlive = 400;         // of the burst, and of the stream
constexpr float kSparkSeconds = 0.04f;  // a spark is as long as its way in this time

// A direction between two angles from +Z.
Vec3 WithinCone(Generator& random, float leastDegrees, float mostDegrees) {
  // An even choice of z, not of the angle, spreads directions evenly over the sphere. The cosine
  // falls as the angle grows, so the widest angle gives the lower bound.
  const float z = random.Range(std::cos(glm::radians(mostDegrees)), std::cos(glm::radians(leastDegrees)));
  const float around = random.Range(0.0f, glm::two_pi<float>());
  return {std::sqrt(std::max(0.0f, 1 - z * z)) * Vec2(std::cos(around), std::sin(around)), z};
}

}  // namespace

void Particles::Describe(Schema<Particles>& schema) {
  FIELDS(schema, burst, rate, duration, delay, prewarm, life, radius, box, direction, speed, gravity, drag, shape, size,
         endSize, spin, color, endColor, fadeIn, additive, flat, leaveBehind, unscaled, spread, hollow);
  METHODS(schema, Play, Stop);
}

void Particles::Play() {
  startTime_ = unscaled ? Time::RealNow() : Time::Now();
  stopAge_.reset();
  // In steps of 1/64 unit, so that effects started in one frame at different places get different
  // seeds.
  const glm::i64vec3 place = glm::clamp(Position(), -1e4f, 1e4f) * 64.0f;
  seed_ = Time::Frame() * 7919 + place.x * 131 + place.y * 8191 + place.z * 524287;
  birthplaces_.clear();
  born_ = 0;
}

void Particles::Stop() {
  // A second Stop must not move the end of the stream later.
  if (!stopAge_) stopAge_ = Age();
}

double Particles::MostAlive() const {
  // At rate 10 and life 0.6 this gives 7: six intervals and the particle at their near end.
  const float streaming = rate > 0 ? 1 + rate * std::max({life.x, life.y, 0.0f}) : 0;
  return std::clamp(burst, 0, kMostAlive) + std::min<double>(streaming, kMostAlive);
}

double Particles::MostArea() const {
  const auto most = [](const Vec2& pair) -> double { return std::max(std::abs(pair.x), std::abs(pair.y)); };
  const double across = most(size) * most({1, endSize});
  // Doubled because ShowParticle adds the stretch to the half length.
  const double stretch =
      shape == ParticleShape::Spark ? 2 * (most(speed) + std::abs(gravity) * most(life)) * kSparkSeconds : 0;
  return MostAlive() * across * (across + stretch) * std::pow(WidthScale(Owner().WorldMatrix()), 2);
}

double Particles::Age() const { return (unscaled ? Time::RealNow() : Time::Now()) - startTime_ - delay; }

void Particles::OnFrame() {
  if (!leaveBehind || rate <= 0) return;
  birthplaces_.resize(kMostAlive);
  const auto due = static_cast<std::int64_t>(std::floor(Age() * rate));
  // Numbers that fell due since the last frame share the present position: at rate 100, going from
  // age 0.105 to 0.135 records 11, 12 and 13.
  for (born_ = std::max(born_, due - kMostAlive); born_ <= due; ++born_) birthplaces_[born_ % kMostAlive] = Position();
}

void Particles::Show(DrawList& list) const {
  const float longest = std::max(life.x, life.y);
  // Drag is left out, since it can only shorten the way.
  const float reach =
      radius + glm::length(box) + (speed.y + std::abs(gravity) * longest / 2) * longest + size.y * (1 + endSize);
  // A stream left behind may be in view when its object is not.
  if (!leaveBehind && !list.view.frustum.Meets(Position(), reach * WidthScale(Owner().WorldMatrix()))) return;

  const double age = Age();
  if (age < 0) return;
  for (int i = 0; age < longest && i < std::min(burst, kMostAlive); ++i) {
    // Burst numbers start far below those of the stream, which keeps their random choices apart.
    ShowParticle(list, std::numeric_limits<int>::min() + i, static_cast<float>(age), Position());
  }
  if (rate <= 0) return;

  // Stopping limits births, not ages, so particles already born live out their time.
  const double end = std::min({age, stopAge_.value_or(age), duration > 0 ? duration : age});
  const auto last = static_cast<std::int64_t>(std::floor(end * rate));
  // At rate 10, longest life 0.6 and age 0.25, numbers 0 to 2 are shown; prewarm starts at -3,
  // born before the start.
  const auto oldest =
      static_cast<std::int64_t>(std::ceil((prewarm ? age - longest : std::max(0.0, age - longest)) * rate));
  for (std::int64_t number = std::max(oldest, last - kMostAlive + 1); number <= last; ++number) {
    const Vec3 origin = number >= 0 && number < born_ ? birthplaces_[number % kMostAlive] : Position();
    ShowParticle(list, number, static_cast<float>(age - static_cast<double>(number) / rate), origin);
  }
}

void Particles::ShowParticle(DrawList& list, std::int64_t number, float age, const Vec3& origin) const {
  // The same number must give the same choices in each frame, so the order of the draws below
  // matters.
  Generator random(seed_ * 1'000'003 + static_cast<std::uint64_t>(number));
  const float progress = age / random.Range(life.x, life.y);
  // Written this way round, the test also drops the NaN of age 0 over life 0.
  if (!(progress < 1)) return;

  const Quat turn = Owner().Rotation();
  const float scale = WidthScale(Owner().WorldMatrix());
  Vec3 start = random.InsideSphere(radius);
  for (int axis = 0; axis < 3; ++axis) start[axis] += box[axis] * random.Range(-0.5f, 0.5f);
  Vec3 launch = turn * LookRotation(direction) * WithinCone(random, hollow, spread);
  launch *= random.Range(speed.x, speed.y);
  const float slowing = std::exp(-drag * age);
  // The first speed decays exponentially, and this is its integral; gravity is not slowed. With
  // drag 2 at age 0.5, the launch counts for 0.32 seconds instead of 0.5.
  const Vec3 way = launch * (drag > 0 ? (1 - slowing) / drag : age) - kUp * (gravity * age * age / 2);
  const float half = random.Range(size.x, size.y) * glm::mix(1.0f, endSize, progress) * scale / 2;

  DrawList::Sprite sprite{.center = origin + (turn * start + way) * scale, .shape = shape, .additive = additive};
  sprite.center.y = std::max(sprite.center.y, std::min(origin.y, 0.0f) + 2 * DrawList::kDecalLift);
  // Squared, so that halfway through life only a quarter of the change has happened.
  sprite.color = glm::mix(color, endColor.value_or(Color(Vec3(color), 0)), progress * progress);
  if (progress < fadeIn) sprite.color.a *= progress / fadeIn;

  const Vec3 right = flat ? kRight : list.view.right;
  const Vec3 up = flat ? kForward : list.view.up;
  // One random factor sets both the first angle and the turning: 0.5 with spin 90 starts at 90
  // degrees and turns 45 a second.
  float angle = spin == 0 ? 0 : glm::radians(random.Range(-1.0f, 1.0f) * (180 + spin * age));
  float stretch = 0;
  if (shape == ParticleShape::Spark) {
    const Vec3 velocity = (launch * slowing - kUp * (gravity * age)) * scale;
    const Vec2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
    // Measured from up toward right, to match how `along` is built below.
    angle = std::atan2(seen.x, seen.y);
    stretch = glm::length(seen) * kSparkSeconds;
  }
  sprite.across = (right * std::cos(angle) - up * std::sin(angle)) * half;
  sprite.along = (right * std::sin(angle) + up * std::cos(angle)) * (half + stretch);
  flat ? list.AddSprite(sprite) : list.AddBillboard(sprite);
}

}  // namespace engine
