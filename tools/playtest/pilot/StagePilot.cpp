/*
 * Plays a stage in short decisions, each held on the stick for a fixed number of frames. Act
 * closes a reward popup first; then WayToGoal or, in the arena, WayInArena gives the direction he
 * would like, and Steer bends it round danger and walls. Every few decisions Act draws anew
 * whether he is distracted and weighs the light against the way left. That sets whether he
 * hurries, which rules out loot and stops for fights. The ground is felt afresh for each new map.
 */
#include "playtest/pilot/StagePilot.h"

#include "combat/boosters/Booster.h"
#include "combat/map/ChestZone.h"
#include "combat/map/DoorSystem.h"
#include "combat/map/Map.h"
#include "combat/player/PlayerCombat.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "enemies/bosses/Boss.h"
#include "engine/ui/Ui.h"
#include "playtest/pilot/Dangers.h"

namespace playtest {

namespace {

constexpr int kReactionFrames = 12;
constexpr int kDirections = 16;
constexpr float kLookAheadSeconds = 0.35f;

constexpr float kDetour = 15;              // how far off he notices a chest or a booster
constexpr float kPassedBy = 4;             // what lies this far behind him is left
constexpr float kQuickKillSeconds = 0.9f;  // he does not stop for an enemy that falls within this
constexpr float kBossRangeShare = 0.8f;

// How he reckons the time to the arena, and the light with which he hurries, as multiples of that.
constexpr float kWinding = 1.2f;
constexpr float kSecondsAtADoor = 3;
constexpr float kHurryMargin = 1.3f;
constexpr float kLastHope = 0.75f;

constexpr int kDecisionsInASpell = 5;
constexpr float kShareDistracted = 0.25f;

constexpr float kDangerWeight = 1.5f;
constexpr float kSteadiness = 0.15f;

// Attack speed is used as the seconds between hits: 30 health against an attack of 10 at 0.4 takes
// 1.2 seconds, long enough for him to stop.
float SecondsToKill(const Target& target) { return target.currentHp / Hunter().attack * Hunter().attackSpeed; }

}  // namespace

void StagePilot::Act() {
  if (AnswerPopups()) return;
  const bool inControl = CombatScene_GameManager::Instance && Stage().currentMap &&
                         Stage().joystickObject->IsActive() && Stage().State != CombatSceneState::EndGame;
  if (inControl && groundOf_ != Stage().currentMap.Get()) {
    groundOf_ = Stage().currentMap.Get();
    // Doors count as open, so that a route can lead through one that is still shut, and the
    // remembered cells stay right when it opens.
    ground_.emplace(RouteFinder(nullptr, RouteFinder::Doors::Open));
  }
  // Counted only while he is in control. The first such decision starts a spell, so the light has
  // been judged before he first steers.
  if (inControl && decisions_++ % kDecisionsInASpell == 0) {
    distracted_ = whims_.Range(0.0f, 1.0f) < kShareDistracted;
    LookAtTheLamp();
  }
  heading_ = inControl ? Steer(Stage().isInBossZone ? WayInArena() : WayToGoal()) : Vec3(0);
  driver_.Stick({heading_.x, heading_.z});
  driver_.Step(kReactionFrames);
}

bool StagePilot::AnswerPopups() {
  const Object& claim = Screens().CS_PopupRewardChest->btnClose->Owner();
  if (!Use<Ui>().FindReach(claim)) return false;
  driver_.Tap(claim);
  driver_.Step(kReactionFrames);
  return true;
}

// The first shut door ahead, unless something worth having lies near and before it; failing both, the boss.
const Object& StagePilot::ChooseGoal() const {
  const Map& map = *Stage().currentMap;
  const Vec3 here = Hunter().Position();
  const Object* goal = &map.boss->Owner();
  const auto consider = [&](const Object& object, float within) {
    const Vec3 place = object.Position();
    // Each goal taken must lie before the last one, so the nearest door along z wins and loot must
    // come before it. From z = 10 with the door at 30, a chest 12 away at 22 is taken and one at
    // 35 is not. Up to 4 behind him still counts.
    if (place.z > here.z - kPassedBy && place.z < goal->Position().z && glm::distance(here, place) < within &&
        std::ranges::count(unreachable_, &object, &Ref<const Object>::Get) == 0) {
      goal = &object;
    }
  };
  for (const DoorSystem_Unlock* spot : map.Owner().GetAllBelow<DoorSystem_Unlock>()) {
    if (spot->doorSystem && !spot->doorSystem->IsFilled()) consider(spot->Owner(), std::numeric_limits<float>::max());
  }
  // Leaves before the loot is looked at, so in a hurry only doors and the boss are goals.
  if (hurrying_) return *goal;
  for (const ChestZone* chest : map.chestZones) {
    if (chest->IsRunning() && !chest->IsFilled()) consider(chest->Owner(), kDetour);
  }
  for (const Booster* booster : map.Owner().GetAllBelow<Booster>()) consider(booster->Owner(), kDetour);
  return *goal;
}

Vec3 StagePilot::WayToGoal() {
  if (!hurrying_ && ShouldStandAndFight()) return Vec3(0);
  const Object& goal = ChooseGoal();
  const std::optional<Vec3> way = ground_->WayTo(Hunter().Position(), goal.Position());
  // From the next decision on, ChooseGoal passes over this door or piece of loot; for now he just
  // walks forward.
  if (!way) unreachable_.emplace_back(&goal);
  return way.value_or(kForward);
}

// Loot is what a short run is for; but once the light would only just reach to the arena, he runs for it.
void StagePilot::LookAtTheLamp() {
  const Map& map = *Stage().currentMap;
  Vec3 from = Hunter().Position();
  float length = 0;
  float doorSeconds = 0;
  // Adds the leg from the last point to this one and makes this one the start of the next, so the
  // doors must come in the order in which he meets them.
  const auto goOn = [&](const Vec3& to) { length += glm::distance(std::exchange(from, to), to) * kWinding; };
  for (const DoorSystem* door : map.Owner().GetAllBelow<DoorSystem>()) {
    if (door->IsFilled()) continue;
    goOn(door->Position());
    doorSeconds += kSecondsAtADoor;
  }
  goOn({map.bossZone->centerPoint.x, 0, map.bossZone->minZ});
  const float needed = length / Hunter().speed + doorSeconds;
  const float light = Stage().currentLightTime();
  // With 100 to go at speed 5 and two shut doors, he needs 100 * 1.2 / 5 + 6 = 30 seconds. He
  // starts to hurry with between 30 and 39 seconds of light, and once hurrying goes on down to
  // 22.5. The lower bound keeps him from giving up as soon as he falls a little behind.
  hurrying_ = goesForTheBoss && light > needed * (hurrying_ ? kLastHope : 1) && light < needed * kHurryMargin;
}

bool StagePilot::ShouldStandAndFight() {
  const PlayerCombat& hunter = Hunter();
  const Target* target = hunter.closestEnemy ? hunter.closestEnemy->Get<Target>() : nullptr;
  if (!target || Stage().State != CombatSceneState::Battle) return false;
  // An enemy behind him is fought however weak it is, since walking on would not bring him past
  // it.
  return SecondsToKill(*target) > kQuickKillSeconds || target->Position().z < hunter.Position().z;
}

Vec3 StagePilot::WayInArena() const {
  const Boss& boss = *Stage().currentMap->boss;
  const Vec3 toBoss = Flat(boss.Position() - Hunter().Position());
  const bool inRange = Hunter().closestEnemy && glm::length(toBoss) < Hunter().attackRange * kBossRangeShare + 1;
  // Zero is a wish to stay where he is; Steer may still move him out of danger.
  return boss.isDead() || inRange ? Vec3(0) : Normalized(toBoss);
}

Vec3 StagePilot::Steer(const Vec3& wish) {
  const Vec3 here = Hunter().Position();
  const Dangers dangers = distracted_ ? Dangers() : Dangers::Survey(here);
  const auto merit = [&](const Vec3& way) {
    // With a wish, going straight along it earns 1. Without one, walking costs half a point, so he
    // moves only to escape something worse.
    const float toward = wish == Vec3(0) ? -glm::length(way) / 2 : glm::dot(way, wish);
    // A harm of 1 costs 1.5, more than the 1.15 for keeping straight on along the wish, so he
    // would rather stand still if that is free of harm. The small share for his last heading keeps
    // him from wavering between equal ways.
    return toward + kSteadiness * glm::dot(way, heading_) - kDangerWeight * dangers.Along(here, way * Hunter().speed);
  };

  Vec3 best = wish;
  float bestMerit = merit(wish);
  for (int i = 0; i <= kDirections; ++i) {
    // Sixteen ways 22.5 degrees apart, and standing still as the last.
    const Vec3 way = i == kDirections ? Vec3(0) : AroundY(360.0f * static_cast<float>(i) / kDirections) * kForward;
    const Vec3 ahead = here + way * (Hunter().speed * kLookAheadSeconds);
    const bool shutOut = Stage().isInBossZone && ahead.z < Stage().currentMap->bossZone->minZ;
    // Standing still is never ruled out. In the arena, ways back over its near edge are.
    if (way != Vec3(0) && (shutOut || !ground_->IsClear(here, ahead))) continue;
    // Only a better score replaces the wish, so on a tie he goes where he meant to.
    if (const float score = merit(way); score > bestMerit) {
      best = way;
      bestMerit = score;
    }
  }
  return best;
}

}  // namespace playtest
