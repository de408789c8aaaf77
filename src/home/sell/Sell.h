#pragma once

#include "home/player/VisitZone.h"

namespace home {

// A stall that buys all of the player's essences, or all of his runes. It pulses while he has some.
class Sell : public VisitZone {
 public:
  enum class Selltype { type1, type2 };  // essences, runes

  static void Describe(Schema<Sell>& schema);
  void OnFrame() override;

  void SellCurrencies(Selltype type);

  Selltype selltype = Selltype::type1;
  Ref<Object> target;  // where the pieces land
  Asset<Template> silver, redgem, rune;
  Ref<Object> childObject;  // what pulses
  Vec3 bigScale{1.125f};
  bool isScale = false;  // it is pulsing

 private:
  void Act() override { SellCurrencies(selltype); }
  Routine PayOut(Asset<Template> piece, float amount);
  void Toss(const Template& piece);
  void PopSilver();

  Tween pulse_;
};

}  // namespace home
