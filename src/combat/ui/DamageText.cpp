#include "combat/ui/DamageText.h"

#include "combat/player/PlayerCombat.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"

namespace combat {

namespace {

constexpr Vec3 kTilt{45, 0, 0};
constexpr float kCritScale = 1.5f;
constexpr float kScatter = 0.5f;
constexpr float kRise = 2;
constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kClearing = 24;  // canvas units between a number and the hunter, who may move before it is drawn

// Where the corners of a box in the world are drawn, in canvas units; empty when one is behind the camera.
Region Drawn(const Bounds& box) {
  Region drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at = Canvas::FromWorld(
        {corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y, corner & 4 ? box.max.z : box.min.z});
    if (at.z <= 0) return {};
    drawn = {glm::min(drawn.min, Vec2(at)), glm::max(drawn.max, Vec2(at))};
  }
  return drawn;
}

// The hunter's figure and his bar as they are drawn now, with room around them; empty without him.
Region HuntersPlace() {
  const auto* hunter = dynamic_cast<const PlayerCombat*>(Player::instance.Get());
  const Model* figure = hunter && hunter->Owner().IsActive() ? hunter->Owner().Get<Model>() : nullptr;
  Region place = figure ? Drawn(figure->WorldBounds()) : Region{};
  if (place.IsEmpty()) return {};
  if (hunter->HealthBar && hunter->HealthBar->Owner().IsActive()) {
    const Region bar = hunter->HealthBar->Owner().Get<Rect>()->WorldBounds();
    place = {glm::min(place.min, bar.min), glm::max(place.max, bar.max)};
  }
  return {place.min - kClearing, place.max + kClearing};
}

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
  besideHim_ = false;
  KeepOffTheHunter();
}

void DamageText::OnEnable() { shown_.emplace_back(this); }

void DamageText::OnDisable() {
  std::erase_if(shown_, [this](const Ref<DamageText>& number) { return !number || number.Get() == this; });
}

void DamageText::Follow(Object& object) {
  followed_ = &object;
  followedFrom_ = object.Position();
}

void DamageText::OnFrame() {
  if (followed_) {
    const Vec3 now = followed_->Position();
    Owner().SetPosition(Position() + Flat(now - std::exchange(followedFrom_, now)));
  }
  KeepOffTheHunter();
}

// A number that would be drawn over him or his bar goes aside, or up, whichever is the shorter way: never down, where
// the thumb is. So many hits at once never hide him. Beside him, it stands above the numbers put there before it
// rather than over them, so that they do not pile up into one unreadable smudge.
void DamageText::KeepOffTheHunter() {
  const Region place = HuntersPlace();
  if (place.IsEmpty() || txtDamage->color.a <= 0) return;
  Region drawn = Drawn();
  if (drawn.IsEmpty()) return;
  // How far it is drawn for a unit of the world to the east and to the north, where it stands.
  const Vec3 here = Position();
  const Vec2 origin(Canvas::FromWorld(here));
  const float eastward = Canvas::FromWorld(here + kRight).x - origin.x;
  const float northward = Canvas::FromWorld(here + kForward).y - origin.y;
  if (eastward <= 0 || northward <= 0) return;
  Vec2 moved(0);
  if (!drawn.Within(place).IsEmpty()) {
    const bool toTheLeft = drawn.Center().x < place.Center().x;
    const float aside = toTheLeft ? drawn.max.x - place.min.x : place.max.x - drawn.min.x;
    const float up = place.max.y - drawn.min.y;
    moved = aside < up ? Vec2(toTheLeft ? -aside : aside, 0) : Vec2(0, up);
    besideHim_ = true;
  }
  if (besideHim_) {
    for (const Ref<DamageText>& other : shown_) {
      if (other.Get() == this) break;
      if (!other || !other->besideHim_ || other->txtDamage->color.a <= 0) continue;
      const Region theirs = other->Drawn();
      const Region mine{drawn.min + moved, drawn.max + moved};
      if (!theirs.IsEmpty() && !mine.Within(theirs).IsEmpty()) moved.y += theirs.max.y - mine.min.y;
    }
  }
  if (moved != Vec2(0)) Owner().SetPosition(here + kRight * (moved.x / eastward) + kForward * (moved.y / northward));
}

// Where its writing is drawn, in canvas units; empty when a corner is behind the camera.
Region DamageText::Drawn() const {
  const Region box = txtDamage->Layout().bounds;
  Region drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2& corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
    const Vec3 at = Canvas::FromWorld(txtDamage->Owner().ToWorld(Vec3(corner, 0)));
    if (at.z <= 0) return {};
    drawn = {glm::min(drawn.min, Vec2(at)), glm::max(drawn.max, Vec2(at))};
  }
  return drawn;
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
