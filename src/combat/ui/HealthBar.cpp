/*
 * Keeps a bar over its world point, if it has one: enabling snaps it there, and each frame then
 * closes part of the gap. The stage's end hides the bar's parent.
 */
#include "combat/ui/HealthBar.h"

#include "core/Observer.h"
#include "engine/ui/Canvas.h"

namespace combat {

namespace {

constexpr float kCatchUp = 20;  // share of the way, a second

}  // namespace

void HealthBar::OnCreate() {
  Observer::Instance->AddObserver(EventName::PlayerEndGame, this, &HealthBar::PlayerEndGame);
}

// A frame of 0.01 s covers a fifth of the gap; from 0.05 s on, the clamp gives the whole way, so a
// slow frame cannot overshoot.
void HealthBar::OnFrame() { Follow(Clamp01(Time::Delta() * kCatchUp)); }

Vec3 HealthBar::PlaceOver(const Object& anchor) { return {Vec2(Canvas::FromWorld(anchor.Position())) + Vec2(0, 1), 0}; }

void HealthBar::Follow(float share) {
  if (HealthBarPos) Owner().SetPosition(glm::mix(Position(), PlaceOver(*HealthBarPos), share));
}

void HealthBar::PlayerEndGame() {
  if (Object* parent = Owner().Parent(); parent && parent->GetInParents<Canvas>()) parent->SetActive(false);
}

}  // namespace combat
