/*
 * Gives enemies their shots: a Volley takes them from the pool, aims them and marks whose they
 * are. Each shot then acts by itself on what it touches. The Normal kind undoes its shrinking
 * whenever it is activated, because the pool hands it out again.
 */
#include "combat/shots/Bullet_Enemy.h"

#include "core/pools/ObjectPooling.h"
#include "enemies/bosses/Boss.h"
#include "home/player/Player.h"
#include "home/wallet/Tag.h"

namespace combat {

namespace {

constexpr float kShrinkSeconds = 0.5f;
constexpr float kWidestFan = 99;  // a stage from outside may ask for any number

}  // namespace

void Bullet_Enemy::Init(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage) {
  Launch(position, direction, shotSpeed, shotDamage);
}

void Bullet_Enemy::OnContactEnter(Collider& other) {
  if (other.isTrigger) return;
  if (Player::Is(other)) HurtPlayer();
  if (other.Owner().tag == Tag::Env) Owner().SetActive(false);
}

void Bullet_Enemy_Normal::OnEnable() {
  Owner().SetLocalScale(baseScale);
  currentTween.Cancel();
}

void Bullet_Enemy_Normal::Init(const Vec3& position, const Vec3& direction, float shotSpeed, float shotDamage) {
  Bullet_Enemy::Init(position, direction, shotSpeed, shotDamage);
  // Launch has just moved the shot from where it last ended, and the trail must not span that
  // jump.
  if (trail) trail->Clear();
}

void Bullet_Enemy_Normal::OnContactEnter(Collider& other) {
  if (other.isTrigger) return;
  if (Player::Is(other)) {
    HurtPlayer();
    Owner().SetActive(false);
  } else if (other.Owner().tag == Tag::Env && !currentTween.IsRunning()) {
    currentTween =
        tween::Scale(this, Owner(), 0, kShrinkSeconds).With(Ease::OutQuad).Then([this] { Owner().SetActive(false); });
  }
}

Bullet_Enemy& Volley::Fire(float degrees) const {
  Bullet_Enemy& shot = ObjectPooling::Take<Bullet_Enemy>(templatePath);
  shot.Init(origin, AroundY(degrees) * direction, speed, damage);
  // After Init, because Launch clears the boss.
  shot.FiredBy(firedBy);
  return shot;
}

void Volley::FireFan(float count, float degreesApart) const {
  Fire();
  // With n pairs out there are 2n + 1 shots: a count of 4 or 5 gives two pairs, so 5 shots, and
  // the cap gives 99.
  for (int pair = 1; static_cast<float>(2 * pair - 1) < std::min(count, kWidestFan); ++pair) {
    Fire(static_cast<float>(pair) * degreesApart);
    Fire(static_cast<float>(-pair) * degreesApart);
  }
}

}  // namespace combat
