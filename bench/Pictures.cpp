// The heaviest pictures of the game as it is played.

#include "Figures.h"
#include "Session.h"
#include "combat/player/PlayerCombat.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "engine/scene/World.h"
#include "home/player/Zone.h"
#include "playtest/pilot/StagePilot.h"

namespace bench {

using namespace playtest;

namespace {

constexpr std::array kStages{1, 2, 3, 4, 5, 6, 7, 1001, 1002};
constexpr int kPortals = 7;
constexpr double kSecondsBetweenPictures = 1;
constexpr double kLongestRunSeconds = 400;
constexpr double kBossSeconds = 20;

// Samples pictures at intervals and keeps the highest counts. The two maxima are kept apart, so
// they may come from different pictures.
class Heaviest {
 public:
  explicit Heaviest(Driver& driver) : driver_(driver) {}

  void LookIfDue() {
    // Callers may ask on every frame; between two due times this returns without drawing, which
    // keeps long runs cheap.
    if (Time::RealNow() < nextAt_) return;
    nextAt_ = Time::RealNow() + kSecondsBetweenPictures;
    driver_.Draw();
    const DriverStats stats = driver_.TakeStats();
    drawCalls_ = std::max(drawCalls_, stats.drawCalls);
    triangles_ = std::max(triangles_, stats.triangles);
  }

  void Report(const std::string& place) const {
    Print(place + ": most draw calls", drawCalls_, "", "150");
    Print(place + ": most triangles", triangles_, "", "50000");
  }

 private:
  Driver& driver_;
  double nextAt_ = 0;
  int drawCalls_ = 0;
  int triangles_ = 0;
};

// The intro, the pilot's way to the arena, and the start of the fight there.
void MeasureStage(int id) {
  // Ids above the last portal use the fullest save: 3 gives Veteran(3), 1001 gives Veteran(7).
  Session session(SavedGames::Veteran(std::min(id, kPortals)));
  session.AwaitHome();
  Heaviest heaviest(session.driver);
  // Set only after AwaitHome, so that home's pictures do not count. It covers the frames
  // EnterStage plays; the loop below looks for itself.
  session.afterFrame = [&] { heaviest.LookIfDue(); };
  session.EnterStage(id);
  Stage().SetLightDuration(1e4f);
  // The assignment inside the call raises the maximum too, so both hold the same value.
  Hunter().SetCurrentHP(Hunter().maxHp = 1e9f);

  StagePilot pilot(session.driver);
  double end = Time::RealNow() + kLongestRunSeconds;
  while (Time::RealNow() < end && Stage().State != CombatSceneState::EndGame) {
    pilot.Act();
    heaviest.LookIfDue();
    // The end can only move closer. If the zone is entered at 100 s, it becomes 120 s; a pass at
    // 101 s then takes min(120, 121) and leaves it there.
    if (Stage().isInBossZone) end = std::min(end, Time::RealNow() + kBossSeconds);
  }
  heaviest.Report(fmt::format("stage {}{}", id, Stage().isInBossZone ? "" : " (arena not reached)"));
}

// From every station, plot and portal, with all of them built.
void MeasureWorld(int world) {
  Data::MainData record = SavedGames::Veteran(kPortals);
  // Worlds count from 0 here, and the report adds 1.
  record.playerActivity.currentWorld = world;
  Session session(record);
  session.AwaitHome();
  std::vector<Vec3> places{Player::instance->Position()};
  // The triggers are found by casting every component below the root, and their positions are
  // copied before the player is moved anywhere.
  for (const Component* each : World::Current().Root().GetAllBelow<Component>()) {
    if (dynamic_cast<const ITrigger*>(each)) places.push_back(each->Position());
  }
  Player::instance->characterController->SetEnabled(false);  // so that he sets nothing off
  Player::instance->canMove = false;
  Heaviest heaviest(session.driver);
  for (const Vec3& place : places) {
    Player::instance->Owner().SetPosition(place);
    // Slightly longer than the interval between pictures, so that the next look is due at each
    // place.
    session.driver.Play(kSecondsBetweenPictures + 0.1);
    heaviest.LookIfDue();
  }
  heaviest.Report(fmt::format("home world {}", world + 1));
}

}  // namespace

void MeasurePictures() {
  for (const int id : kStages) MeasureStage(id);
  for (const int world : {0, 1}) MeasureWorld(world);
}

}  // namespace bench
