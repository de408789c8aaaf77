#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

namespace combat {

// A number from the pool that rises from a hit and fades.
class DamageText : public Component {
 public:
  static void Describe(Schema<DamageText>& schema) { FIELDS(schema, txtDamage, baseColor, critColor); }

  void Init(float damage, const Vec3& position, bool crit);

  // From now until it is next used, it goes along the ground with that object as it rises.
  void Follow(Object& object);

  void OnEnable() override;
  void OnDisable() override;
  // Follows what it follows, and keeps out of the hunter's way.
  void OnFrame() override;

  Ref<Text> txtDamage;
  Color baseColor = kWhite;
  Color critColor = kWhite;

 private:
  void RiseAndFade();
  void KeepOffTheHunter();
  Region Drawn() const;

  std::array<Tween, 2> tweenFade;
  Ref<Object> followed_;
  Vec3 followedFrom_{0};
  bool besideHim_ = false;  // it was put aside, out of his way

  static inline std::vector<Ref<DamageText>> shown_;  // in the order they were shown
};

}  // namespace combat
