#pragma once

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

namespace home {

// Scenery that loses a piece to each hit, and grows back some time after the last.
class Obstacle : public Component {
 public:
  static void Describe(Schema<Obstacle>& schema);
  void OnFirstFrame() override { originalScale = Owner().LocalScale(); }
  void OnEnable() override;

  virtual void Hit();
  void DelayFunciton(float delaytime, std::function<void()> action) { After(delaytime, std::move(action)); }

  std::vector<Ref<Object>> parts;  // in the order in which they go
  int partsIndex = 0;              // how many are gone
  Ref<Collider> coll;
  Asset<Template> floatingText;
  Vec3 offset{0};  // to where that text appears
  Vec3 originalScale{1};

 private:
  bool IsFelled() const { return partsIndex >= std::ssize(parts); }
  void PopText();
  void Bounce();
  void Regrow();
};

class Tree : public Obstacle {};

}  // namespace home
