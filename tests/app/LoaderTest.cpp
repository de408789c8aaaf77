/*
 * Runs the loading screen from stored records, and feeds lines of text to the playtest commands. A
 * record must be stored before the launch that is to read it. The commands act on one running
 * game, so later lines depend on the stage and the values that earlier ones left.
 */
#include <nlohmann/json.hpp>

#include "core/LoadScene.h"
#include "home/wallet/CurrencyManager.h"
#include "playtest/Commands.h"
#include "support/GameTest.h"

using namespace playtest;

namespace {

using Loader = GameTest;

TEST_F(Loader, FillsItsBarAndThenShowsTheSceneThatTheFlagsChoose) {
  // Scene 1 is chosen when tutorial and prologue are both done, or by the gameplay flag alone; the
  // tutorial without the prologue still leads to 2.
  const struct {
    int tutorial, prologue;
    bool gameplay;
    int scene;
  } cases[] = {{0, 0, false, 2}, {1, 0, false, 2}, {1, 1, false, 1}, {0, 0, true, 1}};
  for (const auto& flags : cases) {
    Store({.playerActivity = {.finishPrologue = flags.prologue,
                              .finishTutorial = flags.tutorial,
                              .isFinishTutorialGamePlay = flags.gameplay}});
    Launch();
    const Text& percentage = *FindInScene<LoadScene>()->percentage;
    EXPECT_EQ(percentage.text, "0 %");
    driver->Play(1);
    EXPECT_EQ(percentage.text, "50 %");
    EXPECT_NEAR(FindInScene<LoadScene>()->loadingbar->fillAmount, 0.5, 0.01);
    Photograph("loader");

    // What the last picture of the loader shows.
    std::string shown;
    // The text belongs to the loader, so it is read before each step and only while that scene is
    // active; the limit of 120 frames ends the wait if it never leaves.
    for (int frame = 0; frame < 120 && Scenes::ActiveIndex() == 0; ++frame) {
      shown = percentage.text;
      driver->Step();
    }
    EXPECT_EQ(shown, "100 %");
    EXPECT_EQ(Scenes::ActiveIndex(), flags.scene);
    Data::MainData::Load();
    // The third case goes in false and must come out true: choosing scene 1 sets the flag in the
    // stored record.
    EXPECT_EQ(Activity().isFinishTutorialGamePlay, flags.scene == 1);
  }
}

TEST_F(Loader, StarterSilverIsMarkedOnlyWhenItIsCreditedAndThenOnce) {
  Launch();
  Scenes::Open(1);  // as when the tutorial stage could not be loaded
  driver->Step();
  EXPECT_EQ(Activity().staterpack, 0);

  Data::MainData record = Graduate();
  record.playerActivity.staterpack = 0;
  LaunchHome(record);
  // Starts again on what the first start stored; a second credit would push the silver above 24.
  Launch();
  AwaitScene(1);
  EXPECT_EQ(CurrencyManager::GetCurrency(Tag::Silver), 24);
}

using CommandLine = GameTest;

TEST_F(CommandLine, AnswersEveryLineWithJsonAndSurvivesBadOnes) {
  LaunchHome();
  const auto run = [&](const std::string& line) { return nlohmann::json::parse(RunCommand(*driver, line)); };
  for (const char* bad : {"", "dance", "step", "step -1", "step many", "tap Nowhere", "find Nothing", "type hello",
                          "set Player nothing 1", "spawn 1 Prefabs/Nothing", "shot /nowhere/at/all.png"}) {
    EXPECT_EQ(run(bad)["ok"], false) << bad;
  }

  EXPECT_EQ(run("stage 1")["scene"], 2);
  run("step 600");
  EXPECT_EQ(run("put 1 0 2 Player")["ok"], true);
  // 12.5 has an exact binary form, so it can be compared below without a tolerance.
  EXPECT_EQ(run("set PlayerCombat currentHp 12.5")["ok"], true);
  const nlohmann::json player = run("find Player")["found"].at(0);
  EXPECT_EQ(player["type"], "PlayerCombat");
  EXPECT_EQ(player["position"], nlohmann::json({1, 0, 2}));
  EXPECT_EQ(player["fields"]["currentHp"], 12.5);
  EXPECT_EQ(player["fields"]["joystick"], "Canvas/Joystick");
  EXPECT_EQ(run("find Boss")["found"].at(0)["fields"]["currentState"], "Archer_Zombie_Boss_Idle");
  EXPECT_EQ(run("ui")["buttons"].at(0)["reachable"], true);
  EXPECT_EQ(run("record")["record"]["playerActivity"]["finishTutorial"], 1);
  EXPECT_EQ(run("log")["events"].back()["parameters"]["value"], "1");
}

}  // namespace
