/*
 * Drives the ad manager and the interstitial pacing through a running game and checks who gets
 * paid, when loads are retried, what is posted and which panels show. After Start, tests either
 * use the provider already in place or swap in a scripted one, which records the manager's calls
 * while the test raises notices by hand. Rewards land in one list, so a missing, doubled or
 * misplaced payout shows up as a wrong sequence.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsCD.h"
#include "services/ads/AdsManager.h"

namespace {

using namespace testing;

// A provider whose notices the test raises.
class ScriptedAds : public AdProvider {
 public:
  using AdProvider::Listener;

  std::string Name() const override { return "scripted"; }
  void Initialise(const std::string&) override {}
  // Stamped in real time, so retry delays can be measured even with the time scale at 0.
  void Load(AdKind) override { loadTimes.push_back(Time::RealNow()); }
  bool IsVideoReady() const override { return ready; }
  // The recorded number is what a test passes back in a notice to say which video it concerns.
  void ShowVideo(int video) override { shown.push_back(video); }

  bool ready = true;
  std::vector<int> shown;
  std::vector<double> loadTimes;
};

class AdsTest : public ServicesTest {
 protected:
  static Velmora::AdsManager& Ads() { return *Velmora::AdsManager::Instance; }

  // Call after Start, since the manager's Instance is dereferenced unchecked. Connect routes
  // notices to the manager, and setting provider routes the manager's calls to the script.
  static ScriptedAds& UseScript() {
    Register<ScriptedAds, AdProvider>();
    ScriptedAds& script = Ads().Owner().Add<ScriptedAds>();
    script.Connect(&Ads());
    Ads().provider = &script;
    return script;
  }

  // Returns the owner so that a test can destroy it while its video is still pending.
  Component* Show(const std::string& reward) {
    Component* owner = NewOwner();
    Ads().ShowReward(owner, [this, reward] { granted.push_back(reward); });
    return owner;
  }

  std::vector<std::string> granted;
};

TEST_F(AdsTest, TheCardPaysAfterFiveRealSecondsAndNotWhenClosedEarly) {
  Start();
  Time::SetScale(0);
  AdsCD::instance->currentInterTime = 30;
  const Object& card = Driver::At("AdsManager/Canvas/Video/Card");
  Show("impatient");
  driver->Play(1.7f);
  Photograph("video-card");
  driver->Touch(Vec2(Driver::At("AdsManager//Video//Close/Face/Icon").Position()) / Canvas::ScreenSize());
  EXPECT_FALSE(card.IsActive());
  // Runs past the five-second mark, so a payout left pending by the early close would reset the
  // counter from 30.
  driver->Play(6);
  EXPECT_EQ(AdsCD::instance->currentInterTime, 30);

  Show("patient");
  driver->Play(4.9f);
  EXPECT_TRUE(card.IsActive());
  EXPECT_THAT(granted, IsEmpty());
  // 4.9 + 0.2 = 5.1 seconds, just over the threshold.
  driver->Play(0.2f);
  EXPECT_FALSE(card.IsActive());
  EXPECT_EQ(AdsCD::instance->currentInterTime, 0);

  // With this set the reward arrives at once, with no time played.
  AdsCD::instance->Cheating = true;
  Show("cheated");
  EXPECT_THAT(granted, ElementsAre("patient", "cheated"));
  driver.reset();
  const std::string event = R"({"type":"event","token":"reward"})";
  EXPECT_EQ(DataFile("attribution.jsonl"), event + "\n" + event + "\n");
}

TEST_F(AdsTest, ARewardBelongsToTheVideoThatEarnedIt) {
  Start();
  ScriptedAds& script = UseScript();
  AdListener& notices = script.Listener();
  Show("first");
  notices.OnVideoClosed(script.shown[0]);
  Show("second");
  // The reward for video 0 comes after its close and while the second video is up, yet must pay
  // "first"; the repeat pays nothing.
  notices.OnVideoRewarded(script.shown[0]);
  notices.OnVideoRewarded(script.shown[0]);
  notices.OnVideoClosed(script.shown[1]);

  Show("failed");
  notices.OnVideoShowFailed(script.shown[2]);
  Show("orphan")->Owner().Destroy();
  driver->Step();
  for (const int video : {script.shown[2], script.shown[3]}) {
    notices.OnVideoRewarded(video);
    notices.OnVideoClosed(video);
  }
  EXPECT_THAT(granted, ElementsAre("first"));
}

TEST_F(AdsTest, LoadsAreRetriedWithAGrowingDelay) {
  Start();
  Time::SetScale(0);
  ScriptedAds& script = UseScript();
  const auto delayAfterFailure = [&] {
    const double failedAt = Time::RealNow();
    // Cleared before the failure is raised, so entry 0 is the retry itself.
    script.loadTimes.clear();
    script.Listener().OnAdLoadFailed(AdKind::Rewarded);
    driver->PlayUntil([&] { return !script.loadTimes.empty(); }, 200);
    return script.loadTimes.at(0) - failedAt;
  };
  // The delay doubles from 2 and stays at 64; a successful load brings it back to 2.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(delayAfterFailure(), seconds, 0.05);
  script.Listener().OnAdLoaded(AdKind::Rewarded);
  EXPECT_NEAR(delayAfterFailure(), 2, 0.05);
  // The log keeps its old words for both.
  EXPECT_THAT(TakeLog(LogLevel::Info), AllOf(Contains("Reward loaded fail"), Contains("Reward loaded success")));
}

TEST_F(AdsTest, RevenueIsPostedWhenThereIsAny) {
  server.Serve("/ads", {});
  Start("attribution_url: " + server.Url("/ads"));
  AdListener& notices = UseScript().Listener();
  // An impression without revenue goes first; the single expected request shows that it posted
  // nothing.
  notices.OnImpression({std::nullopt, "free", "", ""});
  notices.OnImpression({0.25, "net", "rewarded", "chest"});
  Await([&] { return !server.RequestsFor("/ads").empty(); });
  EXPECT_THAT(server.RequestsFor("/ads"),
              ElementsAre(FieldsAre("POST", "application/json",
                                    R"({"type":"ad_revenue","source":"scripted","revenue":0.25,"currency":"USD",)"
                                    R"("network":"net","unit":"rewarded","placement":"chest"})")));
}

TEST_F(AdsTest, TheNoticeAndThePanelWorkWhileTimeStandsStill) {
  Start();
  Time::SetScale(0);
  UseScript().ready = false;
  driver->Device().SetNetworkReachable(false);
  Show("never");
  driver->Play(2);
  Photograph("no-ads");
  // Asking again restarts the notice: it is still opaque 4 seconds after the first request, but
  // gone 3.2 seconds after the second.
  Show("never");
  driver->Play(2);
  EXPECT_TRUE(Ads().popupNoAdsAvailable->IsActive());
  EXPECT_EQ(Ads().NoAdsAvailable->alpha, 1);
  driver->Play(1.2f);
  EXPECT_FALSE(Ads().popupNoAdsAvailable->IsActive());
  EXPECT_THAT(granted, IsEmpty());

  EXPECT_FALSE(Ads().popupCheckInternet->IsActive());
  // Until this is set the panel stays hidden, even though the network is already down.
  Ads().CheckInternetAvailable = true;
  driver->Play(2.1f);
  EXPECT_TRUE(Ads().popupCheckInternet->IsActive());
  Photograph("no-internet");
  driver->Device().SetNetworkReachable(true);
  driver->Play(2.1f);
  EXPECT_FALSE(Ads().popupCheckInternet->IsActive());
}

TEST_F(AdsTest, InterstitialsArePacedAfterTheFirstPlaysSafePeriod) {
  Start();
  AdsCD::instance->SafePeriod = 2;
  driver->Play(3);
  // 3 seconds played less the 2-second safe period leaves 1.
  EXPECT_NEAR(AdsCD::instance->currentInterTime, 1, 0.05);

  Start();
  driver->Play(3);
  int continued = 0;
  // The order matters: at 3 seconds a cooldown of 4 leaves the counter alone, then a cooldown of 2
  // has passed and resets it to 0. The callback runs in both cases.
  for (const auto& [cooldown, counterAfter] : {std::pair(4.0f, 3.0), std::pair(2.0f, 0.0)}) {
    AdsCD::instance->InterCD = cooldown;
    AdsCD::instance->ShowAdsInterstitial([&] { ++continued; });
    EXPECT_NEAR(AdsCD::instance->currentInterTime, counterAfter, 0.05);
  }
  EXPECT_EQ(continued, 2);
}

}  // namespace
