/*
 * Starts, stops and steers the real game for the tests through one Driver. The data folder and the
 * journal outlive the driver, so a test can write a saved game, launch, quit and launch again on
 * the same data. Helpers that wait for a scene or stage throw when it does not come, which ends
 * the test there instead of letting it go on in the wrong place.
 */
#include "support/GameTest.h"

#include <fstream>

#include "combat/stage/CombatScene_GameManager.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "engine/render/Renderer.h"
#include "playtest/SavedGames.h"

using namespace playtest;

namespace {

constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 50'000;
constexpr float kPanelSettleSeconds = 0.7f;  // a panel grows in over half a second

}  // namespace

// The game quits first, so errors that it logs while shutting down are caught as well.
GameTest::~GameTest() {
  driver.reset();
  EXPECT_THAT(journal.TakeErrors(), testing::IsEmpty());
}

void GameTest::Launch() {
  // The gallery runs the same tests on screens of other shapes, such as "960x540".
  if (const char* screen = std::getenv("WICKWARD_SCREEN"))
    std::sscanf(screen, "%dx%d", &options.size.x, &options.size.y);
  // emplace() destroys the running game before it builds the new one, so the two never share the
  // data folder.
  driver.emplace(options, journal);
}

// Quits first, so nothing that the old game still saves can overwrite the record.
void GameTest::Store(const Data::MainData& record) {
  driver.reset();
  SavedGames::Store(folder.Path(), record);
}

void GameTest::WriteDataFile(const std::string& name, std::string_view text) {
  driver.reset();
  std::filesystem::create_directories((folder.Path() / name).parent_path());
  std::ofstream(folder.Path() / name) << text;
}

// haverating is 1 to keep the rating popup away; the tests of that popup set it back to 0.
Data::MainData GameTest::Graduate() {
  Data::MainData record = SavedGames::Graduate();
  record.playerActivity.haverating = 1;
  return record;
}

void GameTest::LaunchHome(const Data::MainData& record) {
  Store(record);
  Launch();
  AwaitScene(1);
  driver->Play(0.6f);
}

void GameTest::EnterStage(int id) {
  driver->Stage(id);
  AwaitScene(2);
  // Instance stands first in the chain, since the checks after it reach into the stage.
  const auto inControl = [] {
    return CombatScene_GameManager::Instance && Stage().currentMap && Stage().joystickObject->IsActive() &&
           !Screens().CS_PopupLoading->Owner().IsActive();
  };
  if (!driver->PlayUntil(inControl, 15)) throw std::runtime_error(fmt::format("stage {} did not begin", id));
}

// The 0.7 s cover the half second of growth, so the next tap meets a panel at full size.
void GameTest::Press(std::string_view path) {
  driver->Tap(path);
  driver->Play(kPanelSettleSeconds);
}

void GameTest::AwaitScene(int index, float mostSeconds) {
  if (!driver->PlayUntil([index] { return Scenes::ActiveIndex() == index; }, mostSeconds)) {
    throw std::runtime_error(fmt::format("scene {} did not come within {} s", index, mostSeconds));
  }
  driver->Step();
}

Object& GameTest::Make(std::string_view yaml, Object* parent) {
  return Template(ObjectPlan::Compile("Test", Value::Parse(yaml, "Test.yaml"), nullptr)).Copy(parent);
}

std::vector<std::string> GameTest::TakeEventNames() {
  std::vector<std::string> names;
  for (LogCatcher::Event& event : journal.TakeEvents()) names.push_back(std::move(event.name));
  return names;
}

// Without WICKWARD_SHOTS it returns at once, so the drawing limits are checked only in runs that
// take pictures.
void GameTest::Photograph(const std::string& name) {
  const char* gallery = std::getenv("WICKWARD_SHOTS");
  if (!gallery) return;
  driver->Shot(std::filesystem::path(gallery) / (name + ".png"));
  EXPECT_LE(Use<Renderer>().LastStats().drawCalls, kMostDrawCalls) << name;
  EXPECT_LE(Use<Renderer>().LastStats().triangles, kMostTriangles) << name;
}
