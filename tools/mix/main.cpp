/*
 * Plays the game through scripted sessions, records what it would sound like and prints the
 * loudness as Markdown tables. Home, Marsh and Crowd each start a session of their own from a
 * saved record and add their measurements to one shared Figures, which Table turns into text once
 * all of them are through. Given a recording instead, the program plays nothing: ReadWav turns the
 * file into samples and FileTable measures them second by second. A step that does not come about
 * in time throws, which ends the program without a table.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>

#include "combat/player/PlayerCombat.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "core/SceneIndex.h"
#include "enemies/Enemy.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "playtest/Loudness.h"
#include "playtest/Mix.h"
#include "playtest/SavedGames.h"
#include "support/TemporaryFolder.h"

using namespace playtest;

namespace {

constexpr int kCrowd = 150;
constexpr float kFightSeconds = 30;

// A game from a saved record, heard through the loopback.
class Session {
 public:
  // The record must be in the folder before the driver is made, and the recorder needs a driver to
  // listen to.
  explicit Session(const Data::MainData& record) {
    SavedGames::Store(folder_.Path(), record);
    DriverOptions options;
    options.game.dataFolder = folder_.Path();
    options.game.audio = AudioOutput::Loopback;
    driver.emplace(options, journal_);
    recorder.emplace(*driver);
  }

  void AwaitScene(int index) {
    if (!driver->PlayUntil([index] { return Scenes::ActiveIndex() == index; }, 30)) {
      throw std::runtime_error(fmt::format("scene {} did not come", index));
    }
  }

  // From home, until the stick moves the hunter.
  void EnterStage(int id) {
    // An active scene is not yet a playable one: the map must be there, the joystick shown and the
    // loading popup gone. The manager's instance is tested first, so that nothing else is asked of
    // the stage before it exists.
    driver->Stage(id);
    AwaitScene(kCombatScene);
    const auto inControl = [] {
      return CombatScene_GameManager::Instance && Stage().currentMap && Stage().joystickObject->IsActive() &&
             !Screens().CS_PopupLoading->Owner().IsActive();
    };
    if (!driver->PlayUntil(inControl, 15)) throw std::runtime_error(fmt::format("stage {} did not begin", id));
  }

  // Leaves the stick pushed forward. Marsh walks on with it, while Crowd lets it go.
  void WalkOutOfTheSafeZone() {
    driver->Stick({0, 1});
    if (!driver->PlayUntil([] { return Stage().State == CombatSceneState::Battle; }, 15)) {
      throw std::runtime_error("the hunter did not leave the safe zone");
    }
  }

 private:
  TemporaryFolder folder_;
  LogCatcher journal_;

 public:
  // Declared after the folder and the journal so that they are destroyed before them: first the
  // recorder, then the driver, and only then what the driver was given to use.
  std::optional<Driver> driver;
  std::optional<Recorder> recorder;
};

// The loudness is in LUFS and the peak in dBTP, as Table labels them.
struct Row {
  std::string what;
  double integrated;
  double truePeak;
};

// The music named in an entry of sounds must also be a key of music by the time Table runs, since
// it looks up the levels to compare with there.
struct Figures {
  std::map<std::string, MusicFigures> music;
  std::vector<std::tuple<std::string, std::string, double>> sounds;  // name, the music it is heard over, loudest LUFS
  std::vector<Row> rows;
  std::vector<std::pair<std::string, SoundTail>> endings;
  std::vector<std::string> heardAtHomeStart;
};

Row Measure(std::string what, std::span<const float> mix) {
  return {std::move(what), IntegratedLoudness(mix, Mixer::kLoopbackRate), TruePeak(mix)};
}

void HearSounds(Session& session, const std::string& music, Figures& figures) {
  for (const auto& [name, heard] : HearEachSound(*session.driver, *session.recorder)) {
    figures.sounds.emplace_back(name, music, LoudestStretch(heard));
  }
}

void Home(Figures& figures) {
  Data::MainData record = SavedGames::Veteran(2);
  record.playerActivity.haverating = 1;
  Session session(record);
  session.AwaitScene(kHomeScene);
  // The result is dropped, so that what was recorded while the game loaded stays out of the
  // measurements.
  session.recorder->Take();

  // A cold start: what sounds in its first three seconds, frame by frame, and the tune alone for its whole length.
  std::set<std::string> heard;
  // Three seconds at 60 frames each. The set names a clip once however many frames it sounds in,
  // and puts the names in alphabetical order.
  for (int frame = 0; frame < 3 * 60; ++frame) {
    session.driver->Step();
    for (const AudioSource* source : World::Current().Root().GetAllBelow<AudioSource>()) {
      for (const auto& clip : source->Sounding()) {
        heard.insert(std::filesystem::path(Use<Assets>().PathOf(clip.get())).filename());
      }
    }
  }
  figures.heardAtHomeStart.assign(heard.begin(), heard.end());
  const std::vector<float> tune = HearTheTune(*session.driver, *session.recorder);
  figures.music["home"] = MeasureMusic(tune);
  figures.rows.push_back(Measure("home, left alone", tune));
  HearSounds(session, "home", figures);

  // Walking to the forge, and through its screen.
  session.driver->Walk("//WeaponZone");
  session.driver->Play(1);
  // Nine taps with 0.6 seconds after each, so the row covers more than five seconds of changing
  // weapons.
  for (int i = 0; i < 3; ++i) {
    for (const char* weapon : {"Crossbow", "Revolver", "Crossbow"}) {
      session.driver->Tap(fmt::format("Canvas/UpgradeWeapons//{}/Name", weapon));
      session.driver->Play(0.6f);
    }
  }
  session.driver->Tap("Canvas/UpgradeWeapons//Close");
  session.driver->Play(2);
  figures.rows.push_back(Measure("home, at the forge's screen", session.recorder->Take()));

  // Through the portal.
  session.driver->Play(1.5f);
  session.EnterStage(2);
  // Taken after the stage has begun, so the change from home is already among them. If none was
  // recorded, at(0) throws.
  const std::vector<std::size_t> changes = session.recorder->TakeSceneChanges();
  figures.endings.emplace_back("home to stage", MeasureEnding(session.recorder->Heard(), changes.at(0)));
}

void Marsh(Figures& figures) {
  Data::MainData record = SavedGames::Veteran(2);
  record.playerActivity.haverating = 1;
  Session session(record);
  session.AwaitScene(kHomeScene);
  session.EnterStage(2);
  // Drops the sound of the way here, so that the figures of the stage start within it.
  session.recorder->Take();
  HearSounds(session, "stage", figures);
  figures.music["stage"] = MeasureMusic(HearTheTune(*session.driver, *session.recorder));

  // Up the marsh's trail, against its own enemies.
  Stage().SetLightDuration(600);
  // Far more health than the enemies should get through, since a death would cut the walk short
  // and bring the hunter home too early.
  Hunter().SetCurrentHP(1e9f);
  session.WalkOutOfTheSafeZone();
  session.driver->Play(kFightSeconds);
  session.driver->Stick({0, 0});
  figures.rows.push_back(Measure("the marsh's trail, walking up it", session.recorder->Take()));

  // Dead, and back home.
  Hunter().currentTimeBetween2Hit = 0;
  // The hit of a million would not kill a hunter with the thousand million given above, so the
  // health is brought down first.
  Hunter().SetCurrentHP(1);
  Hunter().Hit(1e6f);
  session.AwaitScene(kHomeScene);
  session.driver->Play(1);
  const std::vector<std::size_t> changes = session.recorder->TakeSceneChanges();
  figures.endings.emplace_back("stage to home", MeasureEnding(session.recorder->Heard(), changes.at(0)));
}

// The hunter amid 150 enemies, each killed one replaced, with that weapon.
void Crowd(Figures& figures, int weapon, const std::string& name) {
  Data::MainData record = SavedGames::Veteran(7);
  record.playerActivity.haverating = 1;
  record.playerActivity.currentWeapon = weapon;
  Session session(record);
  session.AwaitScene(kHomeScene);
  session.EnterStage(1);
  // The list is emptied before its enemies are destroyed, so the loop walks a list of its own that
  // the stage cannot change meanwhile.
  for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
  Stage().SetLightDuration(600);
  Hunter().SetCurrentHP(1e9f);
  session.WalkOutOfTheSafeZone();
  session.driver->Stick({0, 0});
  session.recorder->Take();
  // Each round clears away the dead and the vanished, then fills up to the full crowd: with 130
  // left, 20 are spawned. The health is renewed as well, so that the hunter lasts for all 30
  // rounds.
  for (int second = 0; second < kFightSeconds; ++second) {
    std::erase_if(Stage().enemies, [](const Ref<Enemy>& enemy) { return !enemy || enemy->isDead(); });
    Driver::Spawn(kCrowd - static_cast<int>(Stage().enemies.size()), "Prefabs/Enemies/Enemy1");
    Hunter().SetCurrentHP(1e9f);
    session.driver->Play(1);
  }
  figures.rows.push_back(Measure(fmt::format("a crowd of {}, with the {}", kCrowd, name), session.recorder->Take()));
}

// The differences carry their sign: a sound at -20 LUFS over music with a median of -26 shows as
// +6.0 LU.
std::string Table(const Figures& figures) {
  std::string text = "| music | integrated | median 100 ms | loudest tenth | true peak |\n|---|---|---|---|---|\n";
  for (const auto& [name, music] : figures.music) {
    text += fmt::format("| {} | {:.1f} LUFS | {:.1f} LUFS | {:.1f} LUFS | {:.1f} dBTP |\n", name, music.integrated,
                        music.median, music.loudestTenth, music.truePeak);
  }
  text += "\n| sound | over | loudest 100 ms | over the median | over the loudest tenth |\n|---|---|---|---|---|\n";
  for (const auto& [name, over, loudest] : figures.sounds) {
    const MusicFigures& music = figures.music.at(over);
    text += fmt::format("| {} | {} | {:.1f} LUFS | {:+.1f} LU | {:+.1f} LU |\n", name, over, loudest,
                        loudest - music.median, loudest - music.loudestTenth);
  }
  text += "\n| heard | integrated | true peak |\n|---|---|---|\n";
  for (const Row& row : figures.rows) {
    text += fmt::format("| {} | {:.1f} LUFS | {:.1f} dBTP |\n", row.what, row.integrated, row.truePeak);
  }
  text += "\n| scene change | level before | over a tenth of it for |\n|---|---|---|\n";
  for (const auto& [what, ending] : figures.endings) {
    text += fmt::format("| {} | {:.1f} dBFS | {} ms |\n", what, ending.levelBefore, ending.milliseconds);
  }
  text += fmt::format("\nSounding in the home world's first three seconds: {}.\n",
                      fmt::join(figures.heardAtHomeStart, ", "));
  return text;
}

// A 16-bit stereo WAV file at the loopback's rate, such as the window's sound written to a file, as full-scale floats.
std::vector<float> ReadWav(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFile(file, {.mostBytes = std::size_t{1} << 30});
  // Reads a little-endian number by starting from its last byte: the bytes 44 AC in hexadecimal
  // give AC44, which is 44100. Reading beyond the end of the file throws.
  const auto number = [&bytes](std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes->at(at + i));
    return value;
  };
  if (!bytes || !bytes->starts_with("RIFF"))
    throw std::runtime_error(fmt::format("{} is not a WAV file", file.string()));
  // The chunks follow the 12 bytes of the RIFF header, each with four bytes of name and four of
  // size before its content. A format chunk of 16 bytes at 12 puts the next one at 36.
  for (std::size_t at = 12; at + 8 <= bytes->size(); at += 8 + number(at + 4, 4)) {
    const std::string_view name = std::string_view(*bytes).substr(at, 4);
    // Counted from the chunk's start, the channels are at 10, the sample rate at 12 and the bits
    // per sample at 22.
    if (name == "fmt " &&
        (number(at + 10, 2) != 2 || number(at + 12, 4) != Mixer::kLoopbackRate || number(at + 22, 2) != 16)) {
      throw std::runtime_error(fmt::format("{} is not 16-bit stereo at {} Hz", file.string(), Mixer::kLoopbackRate));
    }
    if (name != "data") continue;
    std::vector<float> samples;
    // Stops at the end of the chunk or of the file, whichever comes first, so a recording that was
    // cut off still gives the samples it has. Half a sample at the end is left out.
    for (std::size_t i = at + 8; i + 1 < std::min<std::size_t>(bytes->size(), at + 8 + number(at + 4, 4)); i += 2) {
      // The cast to 16 bits restores the sign. So 16384 becomes 0.5 and -32768 becomes -1.
      samples.push_back(static_cast<float>(static_cast<std::int16_t>(number(i, 2))) / 32768);
    }
    return samples;
  }
  throw std::runtime_error(fmt::format("{} holds no samples", file.string()));
}

// Each second of a recording: its loudest 100 ms and its true peak, and the whole of it.
std::string FileTable(std::span<const float> mix) {
  // Two floats to a frame, one for each channel.
  constexpr std::size_t kSecond = 2 * Mixer::kLoopbackRate;
  std::string text = "| second | loudest 100 ms | true peak |\n|---|---|---|\n";
  // A last second that is not full gets no row but still counts in the whole: a recording of 2.5
  // seconds has rows 0 and 1.
  for (std::size_t at = 0; at + kSecond <= mix.size(); at += kSecond) {
    const std::span<const float> second = mix.subspan(at, kSecond);
    text += fmt::format("| {} | {:.1f} LUFS | {:.1f} dBTP |\n", at / kSecond, LoudestStretch(second), TruePeak(second));
  }
  return text + fmt::format("\nThe whole: {:.1f} LUFS, {:.1f} dBTP.\n", IntegratedLoudness(mix, Mixer::kLoopbackRate),
                            TruePeak(mix));
}

}  // namespace

// Prints the tables of docs/sound.md.
int main(int argc, char** argv) try {
  CLI::App command("Plays the game through the loopback mix and prints the loudness of what is heard.", "mix");
  std::filesystem::path file;
  command.add_option("--file", file, "Measures this recording instead, second by second: a 16-bit stereo WAV file");
  // CLI11 throws for --help as well. Caught here, it prints the help and returns 0, where the
  // handler at the end would report a failure.
  try {
    command.parse(argc, argv);
  } catch (const CLI::Error& error) {
    return command.exit(error);
  }
  if (!file.empty()) {
    fmt::print("{}", FileTable(ReadWav(file)));
    return 0;
  }
  Figures figures;
  Home(figures);
  Marsh(figures);
  // The number selects the weapon and the name is only its label in the table, so the two must be
  // changed together. Each weapon gets a new session, so no fight carries over into the next.
  for (const auto& [weapon, name] : {std::pair(0, "crossbow"), {2, "revolver"}, {5, "musket"}}) {
    Crowd(figures, weapon, name);
  }
  fmt::print("{}", Table(figures));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "mix: {}\n", error.what());
  return 1;
}
