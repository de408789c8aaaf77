#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "engine/Install.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Template.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/scene/World.h"
#include "support/Matchers.h"
#include "support/TemporaryFolder.h"

namespace engine {

// An engine with an empty world. An error or exception in the log fails the test unless it takes it with TakeErrors.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    Log::Redirect([this](LogLevel level, std::string_view text) {
      if (level >= LogLevel::Error) errors_.emplace_back(text);
    });
    InstallStandardSystems(engine);
  }

  ~EngineTest() override {
    Log::Redirect({});
    EXPECT_THAT(errors_, testing::IsEmpty());
  }

  // A live copy of the template written in `yaml`.
  static Object& Make(std::string_view yaml) {
    return Template(ObjectPlan::Compile("Test", Value::Parse(yaml, "Test.yaml"), nullptr)).Copy();
  }

  // Adds an asset file, which hides a real one of that name.
  void WriteAsset(const std::string& fileName, std::string_view text) const {
    std::filesystem::create_directories((folder.Path() / fileName).parent_path());
    std::ofstream(folder.Path() / fileName) << text;
  }

  void Step(int frames = 1, float seconds = Time::kFixedStep) {
    for (int i = 0; i < frames; ++i) {
      platform.PassTime(seconds);
      engine.RunFrame(seconds);
    }
  }
  void Play(float seconds) { Step(static_cast<int>(std::lround(seconds / Time::kFixedStep))); }

  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  TemporaryFolder folder;
  VirtualPlatform platform;
  Engine engine{platform,
                {.assetFolders = {folder.Path(), ProgramFolder() / "assets", ProgramFolder() / "baked"},
                 .dataFolder = folder.Path()}};

 private:
  std::vector<std::string> errors_;
};

}  // namespace engine
