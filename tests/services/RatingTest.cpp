#include "services/ServicesTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class RatingPopup : public ServicesTest {
 protected:
  void ComeHomeAsVictor() {
    options.game.settingsFile = scratch.Path() / "settings.yaml";
    std::ofstream(options.game.settingsFile) << "feedback_url: " << server.Url("/form");
    Data::MainData record = Graduate();
    record.playerActivity.defeatBoss = 1;
    record.playerActivity.haverating = 0;
    LaunchHome(record);
  }

  void Press(std::string_view button) {
    driver->Tap(fmt::format("Canvas/Rating//{}", button));
    driver->Step();
  }

  static bool IsAsking() { return Driver::At("Canvas/Rating").IsActive(); }

  bool AsksAtAStartOn(const std::string& day) {
    options.clock = day + " 20:00:00";
    Launch();
    AwaitScene(1);
    driver->Play(0.6f);
    return IsAsking();
  }

  std::vector<std::string> AwaitLogOf(const std::string& words) {
    std::vector<std::string> log;
    Await([&] {
      std::ranges::move(TakeLog(LogLevel::Info), std::back_inserter(log));
      return testing::Value(log, Contains(HasSubstr(words)));
    });
    return log;
  }
};

TEST_F(RatingPopup, AsksOnceADayUntilItIsAnswered) {
  ComeHomeAsVictor();
  EXPECT_THAT(TakeEventNames(), Contains("Popup_Rating_Show_To_User").Times(1));
  Photograph("rating-question");
  Press("Close");
  Scenes::Load(1);
  driver->Play(0.6f);
  EXPECT_FALSE(IsAsking());
  EXPECT_FALSE(AsksAtAStartOn("2030-01-05"));

  ASSERT_TRUE(AsksAtAStartOn("2030-01-06"));
  Press("Question/Refuse");
  Press("Feedback/Refuse");
  EXPECT_FALSE(IsAsking());

  ASSERT_TRUE(AsksAtAStartOn("2030-01-07"));
  Press("Question/Accept");
  Photograph("rating-thanks");
  Press("Thanks/Accept");
  EXPECT_FALSE(IsAsking());
  EXPECT_THAT(TakeEventNames(), IsSupersetOf({"Popup_Rating_Player_Close_Rating", "Popup_Rating_Click_No",
                                              "Popup_Rating_Click_Yes", "Popup_Rating_Player_Feedback_On_Store"}));
  EXPECT_FALSE(AsksAtAStartOn("2030-01-08"));
  EXPECT_TRUE(server.RequestsFor("/form").empty());
}

TEST_F(RatingPopup, PostsWhatWasTyped) {
  server.Serve("/form", {.manner = Manner::Hang});
  ComeHomeAsVictor();
  Press("Question/Refuse");
  Photograph("rating-feedback-empty");
  Press("Feedback/Field");
  driver->Type("More bats & <b>é=1");
  driver->Step();
  Photograph("rating-feedback-typed");
  Press("Feedback/Accept");
  EXPECT_FALSE(IsAsking());
  EXPECT_EQ(Activity().haverating, 1);

  Scenes::Load(1);  // the answer is heard after the popup is gone
  driver->Step(2);
  server.Release();
  AwaitLogOf("Form upload complete!");
  EXPECT_EQ(server.RequestsFor("/form").at(0).body, "msyim.9411698900=More%20bats%20%26%20%3Cb%3E%C3%A9%3D1");
}

TEST_F(RatingPopup, ARefusedPostIsAnErrorAndIsNotRepeated) {
  server.Serve("/form", {.status = 403});
  ComeHomeAsVictor();
  Press("Question/Refuse");
  Press("Feedback/Accept");
  std::vector<std::string> errors;
  Await([&] { return !errors.empty() || !(errors = journal.TakeErrors()).empty(); });
  EXPECT_THAT(errors, ElementsAre(HasSubstr("403")));
  EXPECT_THAT(TakeLog(LogLevel::Info), Not(Contains("Form upload complete!")));
  EXPECT_FALSE(AsksAtAStartOn("2030-01-06"));
  EXPECT_THAT(server.RequestsFor("/form"),
              ElementsAre(testing::Field(&TestServer::Request::body, "msyim.9411698900=")));
}

}  // namespace
