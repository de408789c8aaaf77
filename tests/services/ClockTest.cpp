#include "core/MainData.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsCD.h"
#include "services/clock/WorldTimeAPI.h"

namespace {

using namespace testing;
using ClockTest = ServicesTest;

std::string Now() { return WorldTimeAPI::ParseString(WorldTimeAPI::Instance->Currentdatetime()); }

TEST(DateTimeTest, ReadsOnlyDatesThatExist) {
  for (const char* text : {"2024-02-29 23:59:59", "1969-12-31 00:00:01", "0001-01-01 00:00:00"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  for (const char* text : {"", "2023-02-29 10:00:00", "2024-13-01 10:00:00", "2024-01-05 24:00:00", "2024-01-05",
                           "2024-01-05 10:00:00 ", "-024-01-05 10:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_EQ(WorldTimeAPI::ParseDateOnly("2024-01-02 03:04:05").value().ToString(), "2024-01-02 00:00:00");
  EXPECT_EQ(DateTime::Parse("2024-01-02 23:58:30").value().SecondsUntilMidnight(), 90);
  EXPECT_EQ(WorldTimeAPI::FormatTimeMMSS(75.5, true), "01:15:500");
  EXPECT_EQ(WorldTimeAPI::FormatTimeHHMMSS(3725), "01:02:05");
  EXPECT_EQ(WorldTimeAPI::FormatTimeMMSS(-3), "00:00");
}

TEST_F(ClockTest, FollowsTheDeviceBothWaysWithoutAService) {
  Start();
  driver->Away(3600);
  EXPECT_EQ(Now(), "2030-01-05 11:00:00");
  driver->Away(-7200);
  EXPECT_EQ(Now(), "2030-01-05 09:00:00");
}

TEST_F(ClockTest, KeepsOneRequestInFlightAndCountsFromTheAnswer) {
  server.Serve("/api/ip", {R"({"datetime": "2024-13-01T23:59:58"})"});
  Start("time_host: " + server.Url());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Now(), "2030-01-05 10:00:00");
  EXPECT_THAT(AwaitWarnings(), ElementsAre(HasSubstr("no readable datetime")));

  server.Serve("/api/ip", {R"({"datetime": "2024-05-01T23:59:58.123456+07:00"})"});
  EXPECT_FALSE(driver->PlayUntil([] { return !Now().starts_with("2030"); }, 4));
  EXPECT_THAT(server.RequestsFor("/api/ip"), SizeIs(1));

  driver->Away(100);
  Await([] { return !Now().starts_with("2030"); });
  EXPECT_EQ(Now(), "2024-05-01 23:59:58");
  driver->Away(5);
  driver->Away(-9999);
  EXPECT_EQ(Now(), "2024-05-02 00:00:03");
  EXPECT_THAT(server.RequestsFor("/api/ip"), SizeIs(2));
}

TEST_F(ClockTest, AllowancesAreRefilledOnANewDay) {
  const struct {
    std::string saved;
    bool newDay;
    double idleTime;
  } cases[] = {
      {"", true, 0},
      {"yesterday", true, 0},
      {"2030-01-05 00:00:00", false, 36000},
      {"2030-01-05 11:00:00", false, 0},
      {"2030-01-04 23:59:00", true, 36060},
      {"2029-12-05 10:00:00", true, 31 * 86400},
  };
  for (const auto& [saved, newDay, idleTime] : cases) {
    SCOPED_TRACE(saved);
    Store({.playerActivity = {.date = saved}});
    Start();
    EXPECT_EQ(AdsCD::instance->newDay, newDay);
    EXPECT_EQ(AdsCD::instance->canshowfeedback, newDay);
    EXPECT_EQ(AdsCD::instance->idleTime, idleTime);

    Data::MainData::Load();
    const Data::PlayerActivity& stored = Activity();
    EXPECT_THAT((std::array{stored.spinCount, stored.rewardBooster, stored.rewardChest, stored.rewardSilver}),
                Each(newDay ? 3 : 0));
    EXPECT_EQ(stored.explore, newDay ? 2 : 0);
    EXPECT_EQ(stored.date, newDay ? options.clock : saved);
    EXPECT_EQ(stored.firstPlay, 1);
  }
}

// The home world stamps the saved date from the service's clock each second. A start, which reads the clock before the
// service has answered, reads the same clock, and the dates written before the service's first answer are moved onto
// it, so that neither a day nor the time away is reckoned between two clocks.
TEST_F(ClockTest, AServiceInAnotherZoneIsTheOneClockOverStarts) {
  options.game.settingsFile = scratch.Path() / "settings.yaml";
  std::ofstream(options.game.settingsFile) << "time_host: " << server.Url();
  options.clock = "2030-01-05 20:00:00";
  server.Serve("/api/ip", {R"({"datetime": "2030-01-06T03:00:00.250+07:00"})"});  // 7 h ahead of the device
  Data::MainData record = Graduate();
  record.playerActivity.date = "2030-01-05 19:00:00";  // written by the device's clock, without a service
  LaunchHome(record);
  EXPECT_EQ(AdsCD::instance->idleTime, 3600);
  EXPECT_FALSE(AdsCD::instance->canshowfeedback);
  Await([] { return WorldTimeAPI::Instance->IsTimeLoaded(); });
  driver->Play(3);
  ASSERT_THAT(Activity().date, StartsWith("2030-01-06 03:0"));
  Activity().spinCount = Activity().rewardSilver = 0;
  Record().Save();
  const DateTime quit{driver->Device().LocalTime()};

  const DateTime restart = DateTime::Parse("2030-01-05 20:30:00").value();
  options.clock = restart.ToString();
  server.Serve("/api/ip", {R"({"datetime": "2030-01-06T03:30:00+07:00"})"});
  Launch();
  AwaitScene(1);
  EXPECT_NEAR(AdsCD::instance->idleTime, restart - quit, 3);  // dates in whole seconds, stamped once a second
  EXPECT_FALSE(AdsCD::instance->canshowfeedback);
  EXPECT_EQ(Activity().spinCount, 0);
  EXPECT_EQ(Activity().rewardSilver, 0);
}

// The first answer of a service comes after the start has reckoned the day by the device's clock. Where the service
// is already on the next day, that start is a new day all the same, and the next start on that day is not.
TEST_F(ClockTest, TheDayIsReckonedByTheServiceFromItsFirstAnswer) {
  const auto startWithService = [&](const std::string& device, const std::string& service) {
    options.clock = device;
    server.Serve("/api/ip", {fmt::format(R"({{"datetime": "{}+02:00"}})", service)});
    Start("time_host: " + server.Url());
    Await([] { return WorldTimeAPI::Instance->IsTimeLoaded(); });
    driver->Step();
    Data::MainData::Load();  // as it is stored
  };
  const auto allowances = [] {
    const Data::PlayerActivity& stored = Activity();
    return std::array{stored.spinCount, stored.rewardBooster, stored.rewardChest, stored.rewardSilver, stored.explore};
  };

  Store({.playerActivity = {.date = "2030-01-05 10:00:00", .firstPlay = 1}});  // by the device's clock
  startWithService("2030-01-05 23:00:00", "2030-01-06T01:00:00");
  EXPECT_THAT(allowances(), ElementsAre(3, 3, 3, 3, 2));
  EXPECT_TRUE(AdsCD::instance->canshowfeedback);
  EXPECT_TRUE(AdsCD::instance->newDay);
  EXPECT_THAT(Activity().date, StartsWith("2030-01-06 01:00:0"));

  Activity().spinCount = Activity().explore = 0;
  Record().Save();
  driver->Step();
  startWithService("2030-01-06 00:30:00", "2030-01-06T02:30:00");
  EXPECT_THAT(allowances(), ElementsAre(0, 3, 3, 3, 0));
  EXPECT_FALSE(AdsCD::instance->canshowfeedback);
}

// Starts one after another, each with the allowances spent before it, while the device's clock moves and the service
// answers. A day is the service's: each of its days brings one refill, and only one, whatever the device did; and the
// time away is the service's too.
TEST_F(ClockTest, EachDayOfTheServiceRefillsOnceWhateverTheDeviceDoes) {
  struct Visit {
    std::string device;
    std::string service;  // empty when the service cannot be reached
    bool refills;
    double idleTime = -1;  // not looked at
  };
  const struct {
    std::string name;
    std::vector<Visit> starts;
  } cases[] = {
      {"the device set 3 h back",
       {{"2030-01-05 22:00:00", "2030-01-05T22:00:00", true},
        {"2030-01-05 22:30:00", "2030-01-06T01:30:00", true, 3.5 * 3600},
        {"2030-01-06 18:00:00", "2030-01-06T21:00:00", false}}},
      {"the device set 10 min back at 23:50",
       {{"2030-01-05 23:50:00", "2030-01-05T23:50:00", true},
        {"2030-01-05 23:55:00", "2030-01-06T00:05:00", true},
        {"2030-01-06 12:00:00", "2030-01-06T12:10:00", false}}},
      {"the device set 15 min ahead before midnight",
       {{"2030-01-05 23:50:00", "2030-01-05T23:50:00", true},
        {"2030-01-06 00:10:00", "2030-01-05T23:55:00", false, 300},
        {"2030-01-06 00:20:00", "2030-01-06T00:05:00", true},
        {"2030-01-06 10:00:00", "2030-01-06T09:45:00", false}}},
      {"a zone 3.5 h to the west at 00:30",
       {{"2030-01-06 00:30:00", "2030-01-06T00:30:00", true},
        {"2030-01-05 21:10:00", "2030-01-05T21:10:00", false},
        {"2030-01-06 00:10:00", "2030-01-06T00:10:00", false},
        {"2030-01-07 00:10:00", "2030-01-07T00:10:00", true}}},
      {"one answer 12 h behind",
       {{"2030-01-06 10:00:00", "2030-01-06T10:00:00", true},
        {"2030-01-06 10:30:00", "2030-01-05T22:30:00", false},
        {"2030-01-06 11:00:00", "2030-01-06T11:00:00", false},
        {"2030-01-07 09:00:00", "2030-01-07T09:00:00", true}}},
      {"the device's clock put right, offline",
       {{"2030-01-08 10:00:00", "2030-01-06T10:00:00", true},
        {"2030-01-06 12:00:00", "", false},
        {"2030-01-07 12:00:00", "", false},
        {"2030-01-07 12:30:00", "2030-01-07T12:30:00", true}}},
      {"the device 3 days ahead, 1 h away",
       {{"2030-01-06 10:00:00", "2030-01-06T10:00:00", true},
        {"2030-01-09 11:00:00", "2030-01-06T11:00:00", false, 3600}}},
      {"the device 3 days behind, 3 days away",
       {{"2030-01-06 10:00:00", "2030-01-06T10:00:00", true},
        {"2030-01-06 11:00:00", "2030-01-09T10:00:00", true, 3 * 86400}}},
  };
  for (const auto& [name, starts] : cases) {
    SCOPED_TRACE(name);
    driver.reset();
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directory(folder.Path());
    for (const Visit& start : starts) {
      SCOPED_TRACE(start.device);
      options.clock = start.device;
      if (start.service.empty()) {
        server.Serve("/api/ip", {.status = 500});
      } else {
        server.Serve("/api/ip", {fmt::format(R"({{"datetime": "{}+01:00"}})", start.service)});
      }
      Start("time_host: " + server.Url());
      if (start.service.empty()) {
        AwaitWarnings();
      } else {
        Await([] { return WorldTimeAPI::Instance->IsTimeLoaded(); });
      }
      driver->Step();
      EXPECT_EQ(Activity().spinCount, start.refills ? 3 : 0);
      EXPECT_EQ(Activity().explore, start.refills ? 2 : 0);
      EXPECT_EQ(AdsCD::instance->canshowfeedback, start.refills);
      if (start.idleTime >= 0) {
        EXPECT_NEAR(AdsCD::instance->idleTime, start.idleTime, 1);
      }
      Activity().spinCount = Activity().explore = 0;
      Record().Save();
      driver->Step();
    }
  }
}

}  // namespace
