#pragma once

#include "home/bounties/BossSlot.h"

namespace home {

// The bounty on one boss.
struct Bosses {
  Asset<Picture> bossicon;
  std::string name;
  int silver_amount = 0;
  int runes_amount = 0;

  static void Describe(Schema<Bosses>& schema) { FIELDS(schema, bossicon, name, silver_amount, runes_amount); }
};

// The panel that lists the bounties and pays them.
class BountyBoard : public Component {
 public:
  static inline Ref<BountyBoard> instance;  // null until it is first opened

  static void Describe(Schema<BountyBoard>& schema) { FIELDS(schema, maxboss, bosses, bossSlots, sizeScale); }
  void OnCreate() override;
  void OnEnable() override;

  // Whether that gate's bounty is to be earned, to be claimed or cooling down.
  void ShowState(int gate) const;

  int maxboss = 0;  // slots shown

  // By gate index.
  std::vector<Bosses> bosses;
  std::vector<Ref<BossSlot>> bossSlots;
  std::vector<float> sizeScale;  // of the portrait

 private:
  void FillSlot(int gate) const;
  void Claim(int gate) const;
};

}  // namespace home
