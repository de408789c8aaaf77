/*
 * Drives the archer through his rounds of walking and shooting. The walks hand over to the attacks
 * when their time is up. An attack draws, waits for the clip event that ends the draw, then sets
 * an animation trigger for each shot; the arrows themselves leave in the boss's clip events, and
 * another of those ends the attack.
 */
#include "enemies/bosses/archer_zombie/ArcherZombieStates.h"

#include "enemies/bosses/archer_zombie/ArcherZombieBoss.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kShortWalkSeconds = 2;
constexpr float kLongWalkSeconds = 4;
constexpr float kSecondsBetweenFans = 0.75f;
constexpr float kSecondsBetweenSkyShots = 0.25f;
constexpr float kDrawFadeSeconds = 0.1f;

}  // namespace

void Archer_Zombie_Boss_Idle::Enter() { owner.anim->Play("Idle"); }

void ArcherZombieWalk::Enter() {
  owner.PutArrowsAway();
  roam.Begin(owner, "WalkMove");
}

void Archer_Zombie_Boss_ShortMove::OnFrame() {
  roam.ContinueUntil(owner, kShortWalkSeconds, owner.Archer_Zombie_Attack1);
}

void Archer_Zombie_Boss_LongMove::OnFrame() {
  roam.ContinueUntil(owner, kLongWalkSeconds, owner.Archer_Zombie_Attack2);
}

void ArcherZombieVolley::Draw(std::string_view drawState, float shots) {
  owner.anim->CrossFade(drawState, kDrawFadeSeconds);
  // He stands until the next walk begins, which lets him move again.
  owner.SetCanMove(false);
  // The state object is used again in each round, so the flag from the last draw must go, or he
  // would shoot without drawing.
  isEndChargingAttack = false;
  numberFire = shots;
}

bool ArcherZombieVolley::Shoot(float secondsApart, std::string_view trigger, std::string_view closingState) {
  // He also turns during the draw. The fan flies along his forward axis, so this is what aims it.
  owner.Owner().LookAt(Player::instance->Position());
  if (!isEndChargingAttack) return false;
  time += Time::Delta();
  // The count is a float and any rest above zero is good for a shot: 2.5 gives three, leaving 1.5,
  // 0.5 and -0.5.
  const bool shoots = time >= secondsApart && numberFire > 0;
  if (shoots) {
    time = 0;
    --numberFire;
    owner.anim->SetTrigger(trigger);
  }
  if (numberFire <= 0) owner.anim->Play(closingState);
  return shoots;
}

void Archer_Zombie_Boss_Attack1::Enter() {
  Draw("Attack1_Charge", owner.numberFire);
  owner.PrepareAttack1();
}

void Archer_Zombie_Boss_Attack1::OnFrame() {
  if (Shoot(kSecondsBetweenFans, "Attack1", "Attack1_TransitionIdle")) owner.PrepareAttack1();
}

void Archer_Zombie_Boss_Attack2::Enter() {
  Draw("Attack2_Charge", owner.numberFire2);
  owner.PrepareAttack2();
}

void Archer_Zombie_Boss_Attack2::OnFrame() {
  if (Shoot(kSecondsBetweenSkyShots, "Attack2", "Attack2_TransitionIdle")) owner.PrepareAttack2();
}

void Archer_Zombie_Boss_Death::Enter() {
  owner.PutArrowsAway();
  // A shot trigger may still be waiting; cleared, it can't pull the animation out of the death
  // clip.
  owner.anim->ResetTrigger("Attack1");
  owner.anim->ResetTrigger("Attack2");
  owner.anim->Play("Death");
}

}  // namespace combat
