/*
 * Each hit pops up a text, bounces the owner and hides the next part. The hit that takes the last
 * one also turns the collider off and schedules Regrow, which resets parts, collider and index
 * together.
 */
#include "home/world/Obstacle.h"

#include "core/pools/Pooling.h"

namespace home {

namespace {

constexpr float kRegrowSeconds = 5;

constexpr float kTextGrowSeconds = 0.15f;
constexpr float kTextHeight = 5;
constexpr float kTextRiseSeconds = 0.3f;
constexpr float kTextHoldSeconds = 0.1f;
constexpr float kTextShrinkSeconds = 0.25f;

constexpr float kBounceScale = 1.15f;
constexpr float kBounceSeconds = 0.1f;  // each way

}  // namespace

void Obstacle::Describe(Schema<Obstacle>& schema) { FIELDS(schema, parts, partsIndex, coll, floatingText, offset); }

void Obstacle::OnEnable() {
  if (IsFelled()) Regrow();  // the wait ended when its world was left
}

void Obstacle::Hit() {
  PopText();
  Bounce();
  // With three parts, the third hit hides parts[2] and leaves partsIndex at 3, which counts as
  // felled; the check keeps the index in range.
  if (!IsFelled()) parts[partsIndex++]->SetActive(false);
  if (!IsFelled()) return;
  coll->SetEnabled(false);
  DelayFunciton(kRegrowSeconds, [this] { Regrow(); });
}

void Obstacle::PopText() {
  const Ref<Object> text = &Pooling::Spawn(*floatingText, Position() + offset);
  text->SetLocalScale(0);
  // Growing and rising start together, so the text lasts about 0.3 + 0.1 + 0.25 = 0.65 seconds.
  tween::Scale(this, *text, 1, kTextGrowSeconds);
  tween::MoveY(this, *text, kTextHeight, kTextRiseSeconds).Then([this, text] {
    tween::Scale(this, *text, 0, kTextShrinkSeconds).Delay(kTextHoldSeconds).Then([text] {
      Pooling::ReturnToPool(*text);
    });
  });
}

void Obstacle::Bounce() {
  // A hit in mid-bounce starts afresh; since both targets come from originalScale, quick hits do
  // not add up.
  tween::CancelAll(Owner());
  tween::Scale(this, Owner(), originalScale * kBounceScale, kBounceSeconds).With(Ease::OutBounce).Then([this] {
    tween::Scale(this, Owner(), originalScale, kBounceSeconds).With(Ease::OutBounce);
  });
}

void Obstacle::Regrow() {
  for (Object* part : parts) part->SetActive(true);
  coll->SetEnabled(true);
  partsIndex = 0;
}

}  // namespace home
