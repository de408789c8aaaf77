#pragma once

#include "engine/ui/Text.h"
#include "home/plots/UnlockZone.h"

namespace home {

// A plot. Silver flows into it while the walker stays, over as many visits as it takes; then its base is built.
class UnlockBase : public UnlockZone {
 public:
  static void Describe(Schema<UnlockBase>& schema);
  void OnFirstFrame() override;

  void Trigger() override;
  void Exit() override;
  void Unlock() override;
  void Complete() override;
  void Spawn3DCurrency();

  // To the whole unit as the top bar shows it: whoever reads the price there can pay it.
  static int SpendableSilver();

  Ref<Object> target;  // carries the Bases
  std::vector<Ref<Object>> borderList;
  int deactiveBorder = 0;      // which of those goes when the plot is paid
  Ref<Object> neighborBorder;  // goes with it; optional
  Ref<Text> requireText;       // optional
  int require = 0;             // silver still to pay
  int maxrequire = 0;
  float time = 0;  // silver a second
  Asset<Template> silverObject;
  float timeSinceSpawn = 0;  // seconds since the last coin

 private:
  void EndTutorialStep() const;
  void Pay(int due);
  void ShowPrice();
  void Store() const;
  Object* OwnBorder() const;
  void Sink(Ref<Object> border, float seconds);
};

}  // namespace home
