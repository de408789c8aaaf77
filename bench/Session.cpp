/*
 * Takes one game from scene to scene by stepping its driver until a condition holds, and throws
 * when that takes longer than the patience allowed. Reaching home or a stage is followed by a
 * settling time, so callers start from a scene that has already run a while.
 */
#include "Session.h"

#include "combat/player/PlayerCombat.h"
#include "combat/stage/CombatScene_GameManager.h"

namespace bench {

namespace {

constexpr float kPatienceSeconds = 30;
constexpr double kSettleSeconds = 1.5;

DriverOptions Holding(const TemporaryFolder& folder, const Data::MainData& record) {
  SavedGames::Store(folder.Path(), record);
  return {.game = {.dataFolder = folder.Path()}};
}

}  // namespace

// The save is stored while the driver's arguments are made, before the driver exists. This relies
// on folder_ and journal_ being declared ahead of driver.
Session::Session(const Data::MainData& record) : driver(Holding(folder_, record), journal_) {}

Session::~Session() {
  for (const std::string& error : journal_.TakeErrors()) fmt::print("error: {}\n", error);
}

void Session::PlayUntil(const std::function<bool()>& condition) {
  // The condition is tested before each step, so one that already holds plays no frame.
  for (const double end = Time::RealNow() + kPatienceSeconds; !condition();) {
    if (Time::RealNow() > end) throw std::runtime_error("the game did not get to what is to be measured");
    driver.Step();
    if (afterFrame) afterFrame();
  }
  journal_.TakeLines();  // or they would count as the game's memory
  journal_.TakeEvents();
}

void Session::AwaitHome() {
  PlayUntil([] { return Scenes::ActiveIndex() == kHome; });
  PlayUntil([end = Time::RealNow() + kSettleSeconds] { return Time::RealNow() >= end; });
}

void Session::EnterStage(int id) {
  driver.Stage(id);
  PlayUntil(
      [] { return Scenes::ActiveIndex() == kCombat && Stage().currentMap && Stage().joystickObject->IsActive(); });
  PlayUntil([end = Time::RealNow() + kSettleSeconds] { return Time::RealNow() >= end; });
}

void Session::GoHome() {
  Hunter().BackToHome();
  AwaitHome();
}

}  // namespace bench
