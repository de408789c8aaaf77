#pragma once

#include <optional>
#include <vector>

#include "engine/render/Visual.h"

namespace engine {

enum class ParticleShape { Soft, Disc, Ring, Star, Square, Puff, Spark };

// A burst, a stream or both, starting anew whenever it is enabled. Nothing is simulated: where a particle is follows
// from its number and its age. Pairs are the least and the most; one number serves for both.
class Particles : public Visual {
 public:
  static void Describe(Schema<Particles>& schema);

  void OnEnable() override { Play(); }
  void OnFrame() override;
  void Show(DrawList& list) const override;

  void Play();
  void Stop();  // ends the stream; what is in the air lives on

  // Upper bounds on what is drawn at one time: the particles, and the square units that they cover between them.
  double MostAlive() const;
  double MostArea() const;

  int burst = 0;         // at the start
  float rate = 0;        // a second
  float duration = 0;    // seconds of stream; 0 is endless
  float delay = 0;       // seconds before the start
  bool prewarm = false;  // the stream looks as if it had always run
  Vec2 life{0.6f};       // seconds

  float radius = 0;  // born within this ball,
  Vec3 box{0};       // and this box
  Vec3 direction = kUp;
  float spread = 180;  // most degrees from the direction
  float hollow = 0;    // least; with both at 90 they fly out in a ring
  Vec2 speed{2};
  float gravity = 0;  // below 0 they rise
  float drag = 0;     // how fast the first speed dies away, a second

  ParticleShape shape = ParticleShape::Soft;  // a spark is drawn out along its way
  Vec2 size{0.4f};                            // across
  float endSize = 1;                          // as a multiple
  float spin = 0;                             // at most, in degrees a second
  Color color = kWhite;
  std::optional<Color> endColor;  // the same but clear, unless given
  float fadeIn = 0;               // share of the life
  bool additive = true;
  bool flat = false;  // they lie level, in place of facing the camera

  bool leaveBehind = false;  // the stream stays where it was born as the object moves on
  bool unscaled = false;     // runs on real time

 private:
  double Age() const;
  void ShowParticle(DrawList& list, std::int64_t number, float age, const Vec3& origin) const;

  double startTime_ = 0;
  std::optional<double> stopAge_;
  std::uint64_t seed_ = 0;
  std::vector<Vec3> birthplaces_;  // a ring, by particle number
  std::int64_t born_ = 0;
};

}  // namespace engine
