#include <map>
#include <set>

#include "combat/map/ChestZone.h"
#include "core/SceneIndex.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Scenes.h"
#include "playtest/Loudness.h"
#include "playtest/Mix.h"
#include "support/StageTest.h"

namespace {

using playtest::IntegratedLoudness;
using playtest::LoudestStretch;
using playtest::MeasureEnding;
using playtest::MeasureMusic;
using playtest::Recorder;
using playtest::SoundTail;
using playtest::TruePeak;
using testing::Contains;
using testing::IsSupersetOf;

// The real scenes, through the real mixer.
class Hearing : public StageTest {
 protected:
  Hearing() { options.game.audio = AudioOutput::Loopback; }

  // Plays on, and returns the names of the clips that sounded meanwhile.
  std::set<std::string> Listen(float seconds) {
    std::set<std::string> heard;
    peak = 0;
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      driver->Step();
      for (const float sample : Use<Mixer>().Listen(1.0 / 60)) peak = std::max(peak, std::abs(sample));
      for (const AudioSource* source : World::Current().Root().GetAllBelow<AudioSource>()) {
        for (const auto& clip : source->Sounding()) {
          heard.insert(std::filesystem::path(Use<Assets>().PathOf(clip.get())).filename());
        }
      }
    }
    return heard;
  }

  std::set<std::string> AfterTapping(std::string_view path) {
    driver->Tap(path);
    return Listen(1.3f);
  }

  float peak = 0;  // of the mix during the last Listen; full scale is 1
};

constexpr float kAudible = 0.02f;
constexpr float kSilent = 0.001f;

TEST_F(Hearing, AtHomeEachSoundComesAtItsMomentAndTheSwitchSilencesTheMusic) {
  Data::MainData record = Veteran();
  record.currencies = {{}, {.amount = 1000}};
  LaunchHome(record);
  EXPECT_THAT(Listen(2), testing::ElementsAre("Home"));
  EXPECT_GT(peak, kAudible);

  driver->Walk("//Plot0");
  EXPECT_THAT(Listen(1), Contains("Sell"));
  EXPECT_THAT(Listen(12), Contains("Complete"));
  driver->Walk("//WeaponZone");
  EXPECT_THAT(Listen(1), Contains("Open"));
  EXPECT_THAT(AfterTapping("Canvas/UpgradeWeapons//Crossbow/Name"), Contains("Click"));
  EXPECT_THAT(AfterTapping("Canvas/UpgradeWeapons//Crossbow/Buy"), Contains("LevelUp"));
  EXPECT_THAT(AfterTapping("Canvas/UpgradeWeapons//Musket/Buy"), Contains("NotEnoughMoney"));
  EXPECT_THAT(AfterTapping("Canvas/UpgradeWeapons//Revolver/Buy"), Contains("Unlock"));
  AfterTapping("Canvas/WeaponReveal/Continue");
  AfterTapping("Canvas/UpgradeWeapons//Close");

  AfterTapping("//SettingBttn");
  AfterTapping("Canvas/Setting//Music/Switch");
  Listen(2);
  EXPECT_LT(peak, kSilent);
}

TEST_F(Hearing, AColdStartHomeSoundsNothingButTheMusic) {
  Store(Veteran());
  Launch();
  AwaitScene(1);
  EXPECT_THAT(Listen(3), testing::ElementsAre("Home"));
}

// Each sound alone, as its player plays it, against the 100 ms stretches of the music that it is heard over. What
// comes at every step (the hunter's boots, and every coin and footstep at home) stays under the music instead.
TEST_F(Hearing, EveryShotHitAndTapStandsSixLUOverTheMusicsMedian) {
  LaunchHome(Veteran());
  Recorder recorder(*driver);
  const auto judge = [&](const std::set<std::string>& underfoot) {
    const double median = MeasureMusic(HearTheTune(*driver, recorder)).median;
    int judged = 0;
    for (const auto& [name, heard] : HearEachSound(*driver, recorder)) {
      const double over = LoudestStretch(heard) - median;
      if (underfoot.contains(name)) {
        EXPECT_LT(over, 0) << name;
      } else {
        EXPECT_GE(over, 6) << name;
      }
      ++judged;
    }
    return judged;
  };
  EXPECT_EQ(judge({"Sell"}), 7);
  EnterStage(1);
  EXPECT_EQ(judge({"Moving"}), 14);
}

// Home left alone, and a stage walked up against its own enemies: what a player hears most of the time.
TEST_F(Hearing, HomeAndAnOrdinaryFightAreAboutMinus18LUFS) {
  const auto aboutMinus18 = testing::AllOf(testing::Gt(-19), testing::Lt(-17));
  LaunchHome(Veteran());
  Recorder recorder(*driver);
  EXPECT_THAT(IntegratedLoudness(HearTheTune(*driver, recorder), Mixer::kLoopbackRate), aboutMinus18);

  EnterStage(1);
  Stage().SetLightDuration(600);
  Hunter().SetCurrentHP(1e9f);
  recorder.Take();
  driver->Stick({0, 1});
  driver->Play(20);
  EXPECT_THAT(IntegratedLoudness(recorder.Take(), Mixer::kLoopbackRate), aboutMinus18);
  EXPECT_GT(Hunter().Position().z, 30) << "he walked up the trail";
}

// The fastest gun amid 150 is the loudest that the game gets: each of its shots and deaths stands 6 LU over the
// music, and they come several times a second.
TEST_F(Hearing, TheBusiestFightsAreAboutMinus19ToMinus14LUFSWithTheirTruePeaksUnderMinus1dBTP) {
  for (const int weapon : {0, 2, 5}) {
    SCOPED_TRACE(weapon);
    Data::MainData record = Veteran();
    record.weapons.assign(6, {.isUnlock = true, .level = 2});
    record.playerActivity.currentWeapon = weapon;
    EnterForest(record);
    BeginEmptyBattle();
    Recorder recorder(*driver);
    for (int second = 0; second < 20; ++second) {
      std::erase_if(Stage().enemies, [](const Ref<Enemy>& enemy) { return !enemy || enemy->isDead(); });
      driver->Spawn(150 - static_cast<int>(Stage().enemies.size()), "Prefabs/Enemies/Enemy1");
      Hunter().SetCurrentHP(1e9f);
      driver->Play(1);
    }
    const std::vector<float> fight = recorder.Take();
    EXPECT_THAT(IntegratedLoudness(fight, Mixer::kLoopbackRate), testing::AllOf(testing::Gt(-19.5), testing::Lt(-14)));
    EXPECT_LT(TruePeak(fight), -1);
  }
}

// A new player's first swarm, where the tutorial's musket fires seven times a second and most shots kill: its peaks
// are the game's highest. They are held a decibel under the aim, as the window's own timing lines the sounds up
// differently and put its peaks up to a decibel over these.
TEST_F(Hearing, TheTutorialsFirstSwarmKeepsItsTruePeaksUnderMinus1dBTP) {
  Launch();
  AwaitScene(kCombatScene);
  ASSERT_TRUE(driver->PlayUntil([] { return Stage().currentMap && Stage().joystickObject->IsActive(); }, 20));
  Hunter().SetCurrentHP(1e9f);
  Recorder recorder(*driver);
  driver->Stick({0, 1});
  std::map<std::string, int> framesSounding;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    driver->Step();
    for (const AudioSource* source : World::Current().Root().GetAllBelow<AudioSource>()) {
      for (const auto& clip : source->Sounding()) {
        ++framesSounding[std::filesystem::path(Use<Assets>().PathOf(clip.get())).filename()];
      }
    }
  }
  EXPECT_GT(framesSounding["ShootMusket"], 5 * 60) << "he fought for most of it";
  EXPECT_GT(framesSounding["EnemyDead"], 2 * 60);
  EXPECT_LT(TruePeak(recorder.Take()), -2);
}

// Both ways, what was sounding falls away over several milliseconds instead of stopping dead on a sample.
TEST_F(Hearing, ASceneChangeFadesOutWhatWasSoundingInsteadOfCuttingIt) {
  LaunchHome(Veteran());
  Recorder recorder(*driver);
  driver->Play(1.5f);
  EnterStage(1);
  BeginEmptyBattle();
  driver->Play(1.5f);
  Hunter().Hit(1e6f);
  AwaitScene(1);
  driver->Play(0.5f);
  const std::vector<std::size_t> changes = recorder.TakeSceneChanges();
  ASSERT_THAT(changes, testing::SizeIs(2));
  for (const std::size_t change : changes) {
    const SoundTail ending = MeasureEnding(recorder.Heard(), change);
    EXPECT_GT(ending.levelBefore, -30);
    EXPECT_GE(ending.milliseconds, 8);
  }
}

TEST_F(Hearing, InAStageEachSoundComesAtItsMomentAndTheSwitchesSilenceAll) {
  EnterForest();
  BeginEmptyBattle();
  Listen(1);
  EXPECT_THAT(Listen(1), testing::ElementsAre("Battle"));
  EXPECT_GT(peak, kAudible);

  Summon(1, {0, 0, 5});
  EXPECT_THAT(Listen(2), IsSupersetOf({"ShootCrossbow", "EnemyDead"}));
  driver->Stick({0, 1});
  EXPECT_THAT(Listen(0.6f), Contains("Moving"));
  driver->Stick({0, 0});
  LoadAsset<Template>("Prefabs/Stage/Chest")->CopyAt(Hunter().Position());
  EXPECT_THAT(Listen(1.5f), Contains("PopupOpen"));
  EXPECT_THAT(AfterTapping("//Claim"), IsSupersetOf({"ButtonOpen", "OpenChest"}));

  EnterArena();
  Stage().currentMap->boss->Hit(1e6f, false);
  EXPECT_THAT(Listen(1), Contains("BossDead"));
  EXPECT_THAT(Listen(1.2f), Contains("Victory"));

  AwaitScene(1);
  EnterStage(1);
  BeginEmptyBattle();
  AfterTapping("Canvas/Hud/Settings");
  for (const std::string button : {"Music/Switch", "Sound/Switch", "Close"}) AfterTapping("Canvas/Setting//" + button);
  Hunter().Hit(1e6f);
  Listen(1);
  EXPECT_LT(peak, kSilent);
}

TEST_F(Hearing, ACrowdedFightDoesNotClip) {
  for (const auto& [weapon, shot] : {std::pair(2, "ShootRevolver"), {5, "ShootMusket"}}) {
    Data::MainData record = Veteran();
    record.weapons.assign(6, {.isUnlock = true});
    record.playerActivity.currentWeapon = weapon;
    EnterForest(record);
    BeginEmptyBattle();
    driver->Spawn(40, "Prefabs/Enemies/Enemy1");
    EXPECT_THAT(Listen(2), Contains(shot));

    for (const Ref<Enemy>& enemy : Stage().enemies) enemy->Die();
    Hunter().currentTimeBetween2Hit = 0;  // so that his safety after the crowd's last blow does not take the fatal one
    Hunter().Hit(1e6f);
    EXPECT_THAT(Listen(1), Contains("Defeat"));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0001f) << "the limiter holds it to full scale, give or take rounding";
  }
}

}  // namespace
