/*
 * Runs the bat boss as states that hand over to one another: a timed roam leads to a diving visit,
 * and after enough visits to passes across the arena, which close with a dive onto its centre and
 * a return to the roam. Clip events start the aiming, the dive and the flight out, OnFrame keeps
 * the timers, and tween callbacks tell a state that a flight has ended. Both attack states switch
 * the boss's own movement off in Enter and on again in Exit, where they also cancel the tween they
 * hold.
 */
#include "enemies/bosses/bat_boss/BatBossStates.h"

#include "combat/map/BossZone.h"
#include "core/pools/ObjectPooling.h"
#include "enemies/bosses/bat_boss/BatBoss.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kRoamSeconds = 2;
constexpr float kDiveSeconds = 0.1f;

constexpr float kFlyOffDistance = 50;
constexpr float kFlyOffSeconds = 2;
constexpr float kSecondsBetweenPasses = 2;
constexpr float kDrawAfterSeconds = 1.5f;
constexpr float kPassSeconds = 1.5f;
constexpr float kLastDiveSeconds = 1;
constexpr float kNearestStart = 10;  // of a pass, outside the arena
constexpr float kFarthestStart = 15;
constexpr Vec3 kLineLift{0, 0.5f, 0};

DangerMarker& MarkDive(const Vec3& spot) {
  auto& marker = ObjectPooling::Take<BatBoss_Indicator1>("Prefabs/Bullets/BatBoss_Attack_Indicator_1");
  marker.Init(spot);
  return marker;
}

// The impact comes first because it needs the marker's position. An empty marker shows no impact.
void TurnIntoImpact(Ref<DangerMarker>& marker) {
  if (marker) ShowGroundImpact(marker->Position());
  PutAway(marker);
}

// One coordinate of a start point, 10 to 15 units beyond one of the two limits: for limits of -20
// and 20, a distance of 12 gives 32 or -32. DrawPass calls it for x and z separately, so a pass
// starts off a corner of the arena and not beside one wall.
float PointOutside(float min, float max) {
  const bool beyondMax = Random::Range(0, 2) == 0;
  const float distance = Random::Range(kNearestStart, kFarthestStart);
  return beyondMax ? max + distance : min - distance;
}

}  // namespace

void BatBoss_Idle::Enter() { owner.Animate("Idle"); }

void BatBoss_Moving::Enter() { roam.Begin(owner, "Move"); }

void BatBoss_Moving::OnFrame() {
  Log::Debug("Bat boss moving");  // meant: once in every frame of the roam, and so only at the debug level
  roam.ContinueUntil(owner, kRoamSeconds, owner.attack1_State);
}

// --- Dives ---

void BatBoss_Attack1::Enter() {
  countAttack = 0;
  // Starting with the full wait behind it lets the first OnFrame set off the clip at once.
  time = timeBeetweenAttack;
  ++countAttack1;  // meant: a visit counts here and again at each dive, so numberOfAttack1 6 is three visits
  isAttacking = false;
  owner.SetCanMove(false);
}

void BatBoss_Attack1::Exit() {
  // If the state ends in mid-dive, the marker goes without an impact, since nothing has landed.
  PutAway(currentIndicator);
  owner.SetCanMove(true);
  tweenAttack.Cancel();
}

void BatBoss_Attack1::OnFrame() {
  time += Time::Delta();
  if (isAttacking) owner.TurnTowardPlayer();
  if (countAttack >= owner.numberOfAttack1 || time < timeBeetweenAttack) return;
  // Resetting the timer together with the trigger keeps the clip from being triggered again in the
  // next frame.
  time = 0;
  ++countAttack1;  // meant: the visit's second count; see Enter
  owner.anim->SetTrigger("Attack1");
}

// The clip has to raise these in order: EndCharging stores the spot that the dive flies to and the
// marker that the landing uses up. A dive with no new mark would go to the previous spot.
void BatBoss_Attack1::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::BatBoss_Attack1_StartCharging) isAttacking = true;
  if (eventname == State_EventName::BatBoss_Attack1_EndCharging) MarkSpot();
  if (eventname == State_EventName::BatBoss_Attack1) Dive();
  if (eventname == State_EventName::BatBoss_Attack1_AttackEnd) EndVisit();
}

void BatBoss_Attack1::MarkSpot() {
  // The spot is fixed here and the turning stops, so a player who moves on before the Attack event
  // can get out from under the dive.
  attackPoint = Player::instance->Position();
  isAttacking = false;
  currentIndicator = &MarkDive(attackPoint);
}

void BatBoss_Attack1::Dive() {
  ++countAttack;
  tweenAttack = tween::Move(&owner, owner.Owner(), attackPoint, kDiveSeconds).Then([this] { Land(); });
}

void BatBoss_Attack1::Land() {
  owner.HitWhereItLands();
  TurnIntoImpact(currentIndicator);
}

void BatBoss_Attack1::EndVisit() {
  isAttacking = false;
  // With numberOfAttack1 at 6 and one dive a visit, the count stands at 2, 4 and 6 here: the first
  // two lead back to the roam, the third to the passes. It is cleared before the change because
  // Enter doesn't clear it.
  if (countAttack1 < owner.numberOfAttack1) return owner.ChangeState(owner.move_State);
  countAttack1 = 0;
  owner.ChangeState(owner.attack2_State);
}

// --- Passes ---

void BatBoss_Attack2::Enter() {
  countAttack = 0;
  time = 0;
  isAttacking = isDrawingIndicator = false;
  // Holds back OnFrame's timer and the passes until the flight out has ended, when the tween's
  // callback clears it.
  isCharging = true;
  owner.SetCanMove(false);
  owner.FlyOverPlayer(true);
  owner.Animate("Attack2_Charge");
  owner.lineIndicator->SetEnabled(false);
  owner.redTrail->SetActive(true);
}

void BatBoss_Attack2::Exit() {
  StopPassing();
  owner.FlyOverPlayer(false);
  owner.SetCanMove(true);
  TurnIntoImpact(currentIndicator);
}

void BatBoss_Attack2::TriggerEvent(std::string_view eventname) {
  if (eventname != State_EventName::BatBoss_Attack1_EndCharging) return;
  owner.LeaveCamera();
  const Vec3 away = owner.Position() - kForward * kFlyOffDistance;
  tweenAttack = tween::Move(&owner, owner.Owner(), away, kFlyOffSeconds).Then([this] { isCharging = false; });
}

void BatBoss_Attack2::OnFrame() {
  if (isCharging) return TurnToward(owner.Owner(), owner.Position() - kForward, Boss::kTurnRate);
  // The timer counts from the start of a pass, or from the end of the flight out for the first
  // one. The line is drawn after 1.5 seconds, about when the previous pass ends, and the next pass
  // starts after 2.
  time += Time::Delta();
  if (countAttack < owner.numberOfAttack2) {
    if (time > kSecondsBetweenPasses) {
      Pass();
    } else if (time > kDrawAfterSeconds && !isDrawingIndicator) {
      DrawPass();
    }
  }
  if (isAttacking) owner.HitWhereItPasses();
  if (countAttack == owner.numberOfAttack2) DiveOntoCentre();
}

void BatBoss_Attack2::DrawPass() {
  Log::Info("Drawing indicator in 1s");  // meant: the old words stay, though the pass comes half a second later
  isDrawingIndicator = true;
  const BossZone& arena = Boss::Arena();
  startPoint = {PointOutside(arena.minX, arena.maxX), owner.Position().y, PointOutside(arena.minZ, arena.maxZ)};
  // Doubling the way to the player puts him halfway along the line: from x 30 with the player at x
  // 5, the pass ends at x -20.
  target = startPoint + 2.0f * (Player::instance->Position() - startPoint);
  owner.Owner().SetPosition(startPoint);
  owner.lineIndicator->points = {startPoint + kLineLift, target + kLineLift};
  owner.lineIndicator->SetEnabled(true);
}

void BatBoss_Attack2::Pass() {
  Log::Info("BatBoss Attack 2");
  time = 0;
  isDrawingIndicator = false;
  isAttacking = true;
  owner.Owner().SetPosition(startPoint);
  owner.Owner().LookAt(target);
  tweenAttack.Cancel();
  tweenAttack = tween::Move(&owner, owner.Owner(), target, kPassSeconds).Then([this] {
    isAttacking = false;
    ++countAttack;
  });
}

void BatBoss_Attack2::DiveOntoCentre() {
  StopPassing();
  // Takes the count past numberOfAttack2, so OnFrame's test for equality doesn't start this dive
  // again: after 3 passes it becomes 4.
  ++countAttack;
  const Vec3 centre = Flat(Boss::Arena().centerPoint) + kUp * Player::instance->Position().y;
  owner.anim->SetTrigger("Attack1");
  owner.Owner().LookAt(centre);
  currentIndicator = &MarkDive(centre);
  tweenAttack = tween::Move(&owner, owner.Owner(), centre, kLastDiveSeconds).Then([this] {
    owner.HitWhereItLands();
    // The change runs Exit, which turns the marker into an impact and gives the boss its movement
    // back.
    owner.ChangeState(owner.move_State);
  });
}

// In DiveOntoCentre this has to come before the last tween is stored, as it cancels whatever
// tweenAttack holds.
void BatBoss_Attack2::StopPassing() {
  owner.redTrail->SetActive(false);
  owner.lineIndicator->SetEnabled(false);
  tweenAttack.Cancel();
}

void BatBoss_Death::Enter() { owner.Animate("Death"); }

}  // namespace combat
