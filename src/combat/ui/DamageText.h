#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

// A number from the pool that rises from a hit and fades.
class DamageText : public Component {
 public:
  static void Describe(Schema<DamageText>& schema) { FIELDS(schema, txtDamage, baseColor, critColor); }

  void Init(float damage, const Vec3& position, bool crit);

  Ref<Text> txtDamage;
  Color baseColor = kWhite;
  Color critColor = kWhite;

 private:
  void RiseAndFade();

  std::array<Tween, 2> tweenFade;
};
