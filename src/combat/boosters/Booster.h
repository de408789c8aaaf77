#pragma once

#include "core/Prelude.h"

namespace combat {

// Something lying in the stage that helps the hunter once, when he touches it.
class Booster : public Component {
 public:
  void OnContactEnter(Collider& other) override;

 private:
  virtual void Apply() = 0;
  virtual std::string_view EventPrefix() const = 0;
};

class HealthBooster : public Booster {
 public:
  static void Describe(Schema<HealthBooster>& schema) { FIELDS(schema, percentBonus); }

  float percentBonus = 0;  // of his starting health

 private:
  void Apply() override;
  std::string_view EventPrefix() const override { return "Booster_HealthPack_"; }
};

class LightTimeBooster : public Booster {
 public:
  static void Describe(Schema<LightTimeBooster>& schema) { FIELDS(schema, lightTimeBonus); }

  float lightTimeBonus = 0;  // seconds

 private:
  void Apply() override;
  std::string_view EventPrefix() const override { return "Booster_TimeExtender_"; }
};

class SpeedBooster : public Booster {
  void Apply() override;
  std::string_view EventPrefix() const override { return "Booster_SpeedBoost_"; }
};

}  // namespace combat
