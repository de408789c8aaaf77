#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/MainData.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"
#include "support/Matchers.h"
#include "support/TemporaryFolder.h"

// The driver's names that the tests share, each spelled out: a using-directive would also bring in every name that the
// driver declares later, and one that the game gives to a class of its own would then be ambiguous in every test.
using playtest::Driver;
using playtest::DriverOptions;
using playtest::DriverStats;
using playtest::LogCatcher;

// The real game, with a data folder of its own. An error or exception in the log fails the test unless the test takes
// it with `journal.TakeErrors()`.
class GameTest : public testing::Test {
 protected:
  GameTest() { options.game.dataFolder = folder.Path(); }
  ~GameTest() override;

  // Starts the game in scene 0, quitting the one that is running. Set `options` first.
  void Launch();

  // Puts a saved game into the data folder, for the next Launch.
  void Store(const Data::MainData& record);
  void WriteDataFile(const std::string& name, std::string_view text);

  // The record of someone who is through the tutorial and the prologue, has rated the game, and has nothing else yet.
  static Data::MainData Graduate();

  // Stores the record, launches, and runs until the walker is free in the home world.
  void LaunchHome(const Data::MainData& record = Graduate());

  // From the home world into that stage, until the stick moves the hunter.
  void EnterStage(int id);

  // Taps the widget, and plays on until what it opens has grown in and what it closes is gone.
  void Press(std::string_view path);

  // Runs until that scene has had its first frame.
  void AwaitScene(int index, float mostSeconds = 15);

  // A live copy of the template written in `yaml`, under that parent if one is given.
  static Object& Make(std::string_view yaml, Object* parent = nullptr);

  // The names of the analytics events since last asked.
  std::vector<std::string> TakeEventNames();

  // Writes NAME.png into the folder that the environment variable WICKWARD_SHOTS names, if it names one.
  void Photograph(const std::string& name);

  TemporaryFolder folder;
  DriverOptions options;
  LogCatcher journal;
  std::optional<Driver> driver;
};
