#pragma once

#include "engine/render/Visual.h"

namespace engine {

// The light and air of a place. The defaults are a plain moonlit night.
struct Atmosphere {
  static void Describe(Schema<Atmosphere>& schema);

  // Bright and even, from over the shoulder of a camera turned that way.
  static Atmosphere Studio(const Quat& cameraRotation);

  Vec3 moonDirection{-0.55f, 0.75f, -0.35f};  // toward the moon
  Color moon{0.42f, 0.48f, 0.62f, 1};
  Color ambient{0.36f, 0.4f, 0.56f, 1};  // from above; undersides get less
  Color rim{0.3f, 0.42f, 0.62f, 1};
  Color fog{0.1f, 0.13f, 0.26f, 1};  // alpha is the thickest that it gets
  float fogStart = 8;                // distance from the point of the ground that the camera looks at
  float fogEnd = 34;
};

// Of the running environments, the one enabled last counts.
class Environment : public Visual {
 public:
  static void Describe(Schema<Environment>& schema);

  void OnEnable() override { turn_ = ++lastTurn_; }
  void Show(DrawList& list) const override;

  Asset<Atmosphere> atmosphere;

 private:
  static inline int lastTurn_ = 0;

  int turn_ = 0;
};

}  // namespace engine
