#pragma once

#include "core/Prelude.h"
#include "engine/render/Trail.h"

namespace combat {

// A pick-up. It lies where it lands for a moment, then flies to the hunter, and is credited when it touches him.
class Currency : public Component {
 public:
  static void Describe(Schema<Currency>& schema) { FIELDS(schema, number, timer, trail); }
  void OnEnable() override { timer = 0; }
  void OnDisable() override { flight_.Cancel(); }
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

  void Init(int amount);
  void Throw(const Vec3& landing, float height, float seconds);

  int number = 1;
  float timer = 0;  // seconds since it appeared
  Ref<Trail> trail;

 private:
  virtual std::string_view Topic() const = 0;

  Tween flight_;
};

class EssencesCurrency : public Currency {
  std::string_view Topic() const override;
};

class RunesCurrency : public Currency {
  std::string_view Topic() const override;
};

}  // namespace combat
