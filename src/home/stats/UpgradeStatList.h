#pragma once

#include "home/stats/StatTag.h"

// The stat screen.
class UpgradeStatList : public Component {
 public:
  static inline Ref<UpgradeStatList> instance;  // null until the screen is first opened

  static void Describe(Schema<UpgradeStatList>& schema) { FIELDS(schema, statTag, gemText, silverText); }
  void OnCreate() override { KeepFirstInScene(instance, this); }
  void OnEnable() override;
  void OnFirstFrame() override;

  void IniCurrencies() const { ShowCrystalAndSilver(*gemText, *silverText); }
  void ShowStat(int id) const;

  std::vector<Ref<StatTag>> statTag;  // by stat id
  Ref<Text> gemText, silverText;
};
