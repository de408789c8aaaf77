#include "combat/ui/DamageText.h"

namespace combat {

namespace {

constexpr Vec3 kTilt{45, 0, 0};
constexpr float kCritScale = 1.5f;
constexpr float kScatter = 0.5f;
constexpr float kRise = 2;
constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void DamageText::Init(float damage, const Vec3& position, bool crit) {
  const int number = TruncateToInt(damage);
  txtDamage->text =
      crit ? fmt::format("<rainb><bounce>{}!</bounce></rainb>", number) : fmt::format("<bounce>{}</bounce>", number);
  txtDamage->color = Color(Vec3(crit ? critColor : baseColor), 1);
  txtDamage->sortingOrder = crit ? 1 : 0;
  txtDamage->Owner().SetLocalScale(crit ? kCritScale : 1);

  followed_ = {};
  Owner().SetActive(true);
  Owner().SetRotation(FromAngles(kTilt));
  Owner().SetPosition(position + Vec3{Random::Range(-kScatter, kScatter), 0, Random::Range(-kScatter, kScatter)});
  RiseAndFade();
}

void DamageText::Follow(Object& object) {
  followed_ = &object;
  followedFrom_ = object.Position();
}

void DamageText::OnFrame() {
  if (!followed_) return;
  const Vec3 now = followed_->Position();
  Owner().SetPosition(Position() + Flat(now - std::exchange(followedFrom_, now)));
}

void DamageText::RiseAndFade() {
  for (const Tween& running : tweenFade) running.Cancel();
  tweenFade = {
      tween::Number(this, 1, 0, kFadeSeconds, [this](float alpha) { txtDamage->color.a = alpha; }).Delay(kHoldSeconds),
      tween::MoveLocalY(this, Owner(), Owner().LocalPosition().y + kRise, kHoldSeconds + kFadeSeconds)
          .With(Ease::OutQuad)
          .Then([this] { Owner().SetActive(false); })};
}

}  // namespace combat
