#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/base/Files.h"
#include "engine/ui/Ui.h"
#include "support/GameTest.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// A shell command that runs beside the test.
class Process {
 public:
  explicit Process(const std::string& command) {
    const std::string line = "exec " + command;
    const std::array<const char*, 4> arguments{"sh", "-c", line.c_str(), nullptr};
    posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments.data()), environ);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Close(); }

  // The exit code, or -1 when a signal ended it.
  int Wait() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The game takes this signal as it takes the window's close button.
  int Close() { return id_ != 0 && kill(id_, SIGTERM) == 0 ? Wait() : -1; }

 private:
  pid_t id_ = 0;
};

// The real program in a real window. The driver only works out beforehand where things are on the screen.
class Window : public GameTest {
 protected:
  std::string Contents(const std::string& name) const { return ReadFile(folder.Path() / name).value_or(""); }
  std::string PathOf(const std::string& name) const { return (folder.Path() / name).string(); }
  static std::string Program() { return (ProgramFolder() / "wickward").string(); }

  // Until the file holds the text, past that many bytes. A busy machine is given two minutes.
  void AwaitIn(const std::string& file, const std::string& text, std::size_t from = 0) const {
    for (int tries = 0; Contents(file).find(text, from) == std::string::npos; ++tries) {
      if (tries == 1200) throw std::runtime_error(fmt::format("{} never came to hold {}", file, text));
      std::this_thread::sleep_for(100ms);
    }
  }

  // Someone who has been shown the bounty board already.
  void StoreForAVeteran(const Data::MainData& record) {
    WriteDataFile("preferences.json", nlohmann::json{{"mainData", record.ToJson()}, {"FirstDefeatBoss", 1}}.dump());
  }

  void Open(const Data::MainData& record) {
    StoreForAVeteran(record);
    for (const char* name : {"analytics.jsonl", "feedback.txt", "log"}) std::filesystem::remove(folder.Path() / name);
    if (!screen_) {
      screen_.emplace(
          fmt::format("Xvfb -displayfd 1 -noreset -screen 0 1000x1100x24 >{} 2>/dev/null", PathOf("display")));
      AwaitIn("display", "\n");
    }
    // SDL unloads the GL driver at exit, and what the driver's globals held would then count as leaked.
    game.emplace(fmt::format("env ASAN_OPTIONS=detect_leaks=0 {} {} --data {} --verbose 2>{}", Display(), Program(),
                             PathOf(""), PathOf("log")));
    AwaitIn("log", "Load Currency Data");
    Send("windowmove 0 0");
  }

  void Send(const std::string& actions) const {
    EXPECT_EQ(Process(fmt::format("env {} xdotool search --name Wickward {}", Display(), actions)).Wait(), 0);
  }

  // Sends that, and waits for what it must bring about: a line of the game's log, which is verbose, or a file's text.
  void Do(const std::string& actions, const std::string& outcome, const std::string& file = "log") const {
    const std::size_t logged = file == "log" ? Contents(file).size() : 0;
    Send(actions);
    AwaitIn(file, outcome, logged);
  }

  // Taps the widget in the driver, and returns the actions that do so in a window of the driver's size.
  std::string Rehearse(std::string_view path) {
    driver->Play(1);
    const IVec2 pixel = Use<Ui>().FindReach(Driver::At(path)).pixel;
    driver->Tap(path);
    return fmt::format("mousemove --window %1 {} {} click 1", pixel.x, driver->Device().ScreenSize().y - pixel.y);
  }

  std::string Display() const { return fmt::format("DISPLAY=:{}", std::stoi(Contents("display"))); }

 private:
  std::optional<Process> screen_;

 protected:
  std::optional<Process> game;
};

TEST_F(Window, EachWayOfNotStartingGivesOneLineAndFails) {
  const auto complaint = [&](const std::string& environment, const std::string& option) {
    const std::string command = fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY {} {} --data {} {} >{} 2>&1",
                                            environment, Program(), PathOf(""), option, PathOf("said"));
    return fmt::format("{} ", Process(command).Wait()).append(Contents("said"));
  };
  using testing::MatchesRegex;
  EXPECT_THAT(complaint("", "--version"), MatchesRegex("0 Wickward [0-9.]+\n"));
  EXPECT_THAT(complaint("", "--help"), testing::StartsWith("0 Wickward"));
  EXPECT_THAT(complaint("", "--loud"), MatchesRegex("1 wickward: [^\n]*--loud\n"));
  EXPECT_THAT(complaint("", ""), MatchesRegex("1 wickward: there is no display[^\n]*\n"));
  EXPECT_THAT(complaint("SDL_VIDEODRIVER=dummy", ""), MatchesRegex("1 wickward: OpenGL ES 3 is not available[^\n]*\n"));
}

TEST_F(Window, TakesClicksAndTypingAtAnySizeAndLosesNothingWhenHiddenOrClosed) {
  Data::MainData record = Graduate();
  record.playerActivity.defeatBoss = 1;
  record.playerActivity.haverating = 0;
  StoreForAVeteran(record);
  Launch();
  AwaitScene(1);
  const std::string refuse = Rehearse("Canvas/Rating//Question/Refuse");
  const std::string field = Rehearse("Canvas/Rating//Feedback/Field");
  const std::string accept = Rehearse("Canvas/Rating//Feedback/Accept");
  driver->Device().Resize({900, 700});
  const std::string settings = Rehearse("//SettingBttn");
  const std::string music = Rehearse("Canvas/Setting//Music/Switch");
  const std::string sound = Rehearse("Canvas/Setting//Sound/Switch");

  Open(record);
  AwaitIn("log", "Rating is shown");
  Do(refuse, "Popup_Rating_Click_No");
  Do(field, "Typing into");
  Do("windowfocus key w a s d x BackSpace " + accept, "wasd", "feedback.txt");
  EXPECT_THAT(Contents("feedback.txt"), testing::Not(HasSubstr("wasdx")));

  Do("windowsize 900 700", "The screen is 900 x 700 pixels");
  Do(settings, "Setting is shown");
  Do(music, "Music/Switch");
  Do("windowunmap", "Paused");
  EXPECT_THAT(Contents("preferences.json"), HasSubstr("\"Music\":1")) << "a pause waits for the store";
  Do("windowmap", "Going on");
  Do(sound, "Sound/Switch");
  EXPECT_EQ(game->Close(), 0);
  EXPECT_THAT(Contents("preferences.json"), HasSubstr("\"Sound\":1"));
}

// The first plot lies south-east of where he wakes, and stepping on it ends a lesson.
TEST_F(Window, TheMouseAndTheKeysBothPushTheStick) {
  Data::MainData record = Graduate();
  record.tasks.at(9).isDone = false;
  for (const char* push : {"mousemove --window %1 200 600 mousedown 1 mousemove --window %1 280 680",
                           "mouseup 1 windowfocus keydown s+Right"}) {
    Open(record);
    Do(push, "Tutorial11_End", "analytics.jsonl");
    game.reset();
  }
}

}  // namespace
