#pragma once

#include "home/stats/StatTag.h"
#include "services/clock/DateTime.h"

namespace home {

// The stat screen.
class UpgradeStatList : public Component {
 public:
  static inline Ref<UpgradeStatList> instance;  // null until the screen is first opened

  static void Describe(Schema<UpgradeStatList>& schema);
  void OnCreate() override { KeepFirstInScene(instance, this); }
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void IniCurrencies() const { ShowCrystalAndSilver(*gemText, *silverText); }
  void ShowStat(int id) const;

  // The spin buttons, or the time until there are spins again.
  void ShowSpins() const;

  static double GetTimeRemainingUntilMidnight(DateTime now) { return now.SecondsUntilMidnight(); }
  static std::string ConvertTime(double seconds);  // hh:mm:ss, without whole days

  std::vector<Ref<StatTag>> statTag;  // by stat id
  Ref<Text> gemText, silverText;

  Ref<Object> spinFeature;
  Ref<Text> spinCount, countDownBox;
  Ref<Button> freeSpin, Spin;
  Ref<Text> spinPrice;

 private:
  void SpinForVideo();
  static void SpinForCrystal();
};

}  // namespace home
