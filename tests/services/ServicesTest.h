#pragma once

#include <fstream>
#include <set>
#include <thread>

#include "engine/base/Files.h"
#include "services/TestServer.h"
#include "support/GameTest.h"

// The game's services, a server for them to talk to, and no loader to lead on to the rest of the game.
class ServicesTest : public GameTest {
 protected:
  using Manner = TestServer::Manner;

  ~ServicesTest() override { driver.reset(); }

  // Up to and including the first frame.
  void Start(const std::string& settings = "") {
    options.game.settingsFile = scratch.Path() / "settings.yaml";
    std::ofstream(options.game.settingsFile) << settings;
    Launch();
    const std::set<std::string> services{"WorldTimeAPI", "FirebaseManager", "AdsCD", "AssetBundleLoading",
                                         "AdsManager"};
    for (const auto& object : World::Current().Root().Children()) {
      if (!services.contains(object->name)) object->Destroy();
    }
    driver->Step();
  }

  // Runs frames in which no game time passes, for as long as a real server needs.
  static void Await(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (; !condition(); Engine::Current().RunFrame(0)) {
      if (std::chrono::steady_clock::now() > end) throw std::runtime_error("what the test waits for did not happen");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The log's lines from that level up, since the log was last looked at.
  std::vector<std::string> TakeLog(LogLevel least = LogLevel::Warning) {
    std::vector<std::string> texts;
    for (LogCatcher::Line& line : journal.TakeLines()) {
      if (line.level >= least) texts.push_back(std::move(line.text));
    }
    journal.TakeErrors();
    return texts;
  }

  std::vector<std::string> AwaitWarnings() {
    std::vector<std::string> warnings;
    Await([&] { return !warnings.empty() || !(warnings = TakeLog()).empty(); });
    return warnings;
  }

  std::string DataFile(const std::string& name) const { return ReadFile(folder.Path() / name).value_or("(missing)"); }

  // Runs a shell command in the scratch folder.
  void Shell(const std::string& command) const {
    if (std::system(fmt::format("cd '{}' && {}", scratch.Path().string(), command).c_str()) != 0) {
      throw std::runtime_error("this failed: " + command);
    }
  }

  // Any component will do as the owner of a callback.
  static Component* NewOwner() { return Make("AudioSource: {}").Components().front().get(); }

  TemporaryFolder scratch;
  TestServer server;
};
