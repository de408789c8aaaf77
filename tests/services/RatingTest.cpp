/*
 * Plays the home world's rating popup from outside: the tests tap its buttons, restart the game on
 * chosen days, and read the results from the log, the event names, the data folder and the test
 * server. A restart keeps the data folder, so a start goes on from what the one before it saved.
 * Taking log lines, errors or event names empties them, so a later check sees just what came
 * since.
 */
#include "services/ServicesTest.h"

namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class RatingPopup : public ServicesTest {
 protected:
  // Graduate() hands out haverating 1, so it is set back to 0 for the popup to come. The settings
  // must be written before the launch, and the form's address holds a port that is known only at
  // run time.
  void ComeHomeAsVictor() {
    options.game.settingsFile = scratch.Path() / "settings.yaml";
    std::ofstream(options.game.settingsFile) << "feedback_url: " << server.Url("/form");
    Data::MainData record = Graduate();
    record.playerActivity.defeatBoss = 1;
    record.playerActivity.haverating = 0;
    LaunchHome(record);
  }

  static bool IsAsking() { return Driver::At("Canvas/Rating").IsActive(); }

  // Launches without Store(), so the popup decides from the progress saved so far and from this
  // day.
  bool AsksAtAStartOn(const std::string& day) {
    options.clock = day + " 20:00:00";
    Launch();
    AwaitScene(1);
    driver->Play(0.6f);
    return IsAsking();
  }

  // Asks for Info, as TakeLog() by default drops the lines below Warning. Each poll empties the
  // log, so the lines are gathered across polls for the caller. Errors logged meanwhile are taken
  // as well and no longer fail the test.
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
  Press("Canvas/Rating//Close");
  Scenes::Load(1);
  driver->Play(0.6f);
  EXPECT_FALSE(IsAsking());
  EXPECT_FALSE(AsksAtAStartOn("2030-01-05"));

  ASSERT_TRUE(AsksAtAStartOn("2030-01-06"));
  // Refusing both the question and the feedback does not count as an answer: the popup is back on
  // the 7th.
  Press("Canvas/Rating//Question/Refuse");
  Press("Canvas/Rating//Feedback/Refuse");
  EXPECT_FALSE(IsAsking());

  ASSERT_TRUE(AsksAtAStartOn("2030-01-07"));
  Press("Canvas/Rating//Question/Accept");
  Photograph("rating-thanks");
  Press("Canvas/Rating//Thanks/Accept");
  EXPECT_FALSE(IsAsking());
  EXPECT_THAT(TakeEventNames(), IsSupersetOf({"Popup_Rating_Player_Close_Rating", "Popup_Rating_Click_No",
                                              "Popup_Rating_Click_Yes", "Popup_Rating_Player_Feedback_On_Store"}));
  EXPECT_FALSE(AsksAtAStartOn("2030-01-08"));
  EXPECT_TRUE(server.RequestsFor("/form").empty());
}

TEST_F(RatingPopup, PostsWhatWasTyped) {
  // The server notes the request but holds its reply, so the post is still open while the popup
  // closes and the scene is loaded anew.
  server.Serve("/form", {.manner = Manner::Hang});
  ComeHomeAsVictor();
  Press("Canvas/Rating//Question/Refuse");
  Photograph("rating-feedback-empty");
  Press("Canvas/Rating//Feedback/Field");
  driver->Type("More bats & <b>é=1");
  driver->Step();
  Photograph("rating-feedback-typed");
  Press("Canvas/Rating//Feedback/Accept");
  EXPECT_FALSE(IsAsking());
  // Already set when the feedback is sent off, with the reply still held back.
  EXPECT_EQ(Activity().haverating, 1);

  Scenes::Load(1);  // the answer is heard after the popup is gone
  driver->Step(2);
  server.Release();
  AwaitLogOf("Form upload complete!");
  // The text is percent-encoded as UTF-8: é becomes %C3%A9, and a bare & or = would be read as the
  // form's own separators.
  EXPECT_EQ(server.RequestsFor("/form").at(0).body, "msyim.9411698900=More%20bats%20%26%20%3Cb%3E%C3%A9%3D1");
}

// The player is not asked again: what was typed waits in the data folder, and each start posts it once more.
TEST_F(RatingPopup, ARefusedPostIsSentAgainAtLaterStartsUntilTheFormTakesIt) {
  server.Serve("/form", {.status = 403});
  ComeHomeAsVictor();
  Press("Canvas/Rating//Question/Refuse");
  Press("Canvas/Rating//Feedback/Field");
  driver->Type("Fewer bats");
  Press("Canvas/Rating//Feedback/Accept");
  // Takes the errors out of the journal, since those left there fail the test in ~GameTest().
  const auto awaitErrors = [&] {
    std::vector<std::string> errors;
    Await([&] { return !errors.empty() || !(errors = journal.TakeErrors()).empty(); });
    return errors;
  };
  EXPECT_THAT(awaitErrors(), ElementsAre(HasSubstr("403")));
  EXPECT_FALSE(AsksAtAStartOn("2030-01-05"));
  EXPECT_THAT(awaitErrors(), ElementsAre(HasSubstr("403")));
  EXPECT_THAT(TakeLog(LogLevel::Info), Not(Contains("Form upload complete!")));

  server.Serve("/form", {});
  EXPECT_FALSE(AsksAtAStartOn("2030-01-06"));
  AwaitLogOf("Form upload complete!");
  EXPECT_FALSE(AsksAtAStartOn("2030-01-07"));
  // Gives an unwanted fourth post 300 ms of real time to arrive, in frames that pass no game time.
  const auto start = std::chrono::steady_clock::now();
  Await([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(300); });
  // One post from the button, one from the start on the 5th and one from the start on the 6th; the
  // start on the 7th adds none.
  EXPECT_THAT(server.RequestsFor("/form"),
              ElementsAre(FieldsAre("POST", _, "msyim.9411698900=Fewer%20bats"), FieldsAre("POST", _, _),
                          FieldsAre("POST", _, "msyim.9411698900=Fewer%20bats")));
}

// Without a form, feedback is kept in a file, once.
TEST_F(RatingPopup, OfflineFeedbackGoesIntoAFile) {
  Data::MainData record = Graduate();
  record.playerActivity.defeatBoss = 1;
  record.playerActivity.haverating = 0;
  LaunchHome(record);
  Press("Canvas/Rating//Question/Refuse");
  Press("Canvas/Rating//Feedback/Field");
  driver->Type("Fewer bats");
  Press("Canvas/Rating//Feedback/Accept");
  driver->Step(2);
  EXPECT_EQ(DataFile("feedback.txt"), "Fewer bats\n");
  EXPECT_FALSE(AsksAtAStartOn("2030-01-06"));
  // Two frames, so that a second copy written after the start would show.
  driver->Step(2);
  EXPECT_EQ(DataFile("feedback.txt"), "Fewer bats\n");
}

}  // namespace
