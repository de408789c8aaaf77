/*
 * Checks what the start accepts from a settings file and what it refuses. Write must come before
 * the launch or load that is to read the file, as it also points the options at it.
 */
#include <sys/stat.h>

#include <fstream>

#include "app/Settings.h"
#include "services/DeveloperCode.h"
#include "support/GameTest.h"

namespace {

using namespace testing;

class SettingsTest : public GameTest {
 protected:
  void Write(std::string_view text) {
    options.game.settingsFile = folder.Path() / "settings.yaml";
    WriteDataFile("settings.yaml", text);
  }
};

TEST_F(SettingsTest, ABadSettingStopsTheStartWithItsNameButNotItsValue) {
  // Each value holds the word hush, so one search of the message shows whether it gave the value
  // away.
  for (const std::string line : {"time_hots: hush", "time_host: http://hush.invalid", "content_host: ftp://hush",
                                 "content_key: hush", "analytics_url: file:///hush", "feedback_url: hush",
                                 "remote_config_url: [hush]", "developer_code: {hush: 1}"}) {
    Write(line);
    const std::string name = line.substr(0, line.find(':'));
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::exception>(AllOf(HasSubstr(name), Not(HasSubstr("hush")))));
  }
}

TEST_F(SettingsTest, ASettingsFileThatIsNoPlainFileIsRefusedUnread) {
  options.game.settingsFile = folder.Path() / "settings.yaml";
  // Opening a pipe that nobody writes to would block, so a start that tried to read it would hang
  // here.
  mkfifo(options.game.settingsFile.c_str(), 0644);
  EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::exception>(HasSubstr("it is a pipe")));
}

TEST_F(SettingsTest, AHostIsSecureUnlessItSaysOtherwise) {
  Write("time_host: time.invalid:8443/");
  EXPECT_EQ(Settings::Load(options.game.settingsFile).time_host, "https://time.invalid:8443");
}

TEST_F(SettingsTest, OnlyASetDeveloperCodeMatches) {
  Launch();
  EXPECT_FALSE(DeveloperCode::Matches(""));
  // The code must be kept as text: read as a number, it would lose its leading zeros.
  Write("developer_code: 0042");
  Launch();
  EXPECT_TRUE(DeveloperCode::Matches("0042"));
  EXPECT_FALSE(DeveloperCode::Matches("42"));
}

}  // namespace
