/*
 * Ends a stage in each way open to the player (victory, light running out, death, leaving by the
 * settings) and measures what follows: the title, the sound, the events sent, the sessions counted
 * and the return to the home world, which is scene 1. Most tests start with Begin, which empties
 * the list of events, and hand over to ExpectEnding, which takes its time from the first frame of
 * the EndGame state. Since the events are compared as a whole list, whatever a test does in
 * between must send nothing else. The last tests feed stage bundles of their own to the loader,
 * broken ones and a showcase stage.
 */
#include "combat/map/ChestZone.h"
#include "engine/base/Files.h"
#include "engine/net/Zip.h"
#include "engine/platform/Preferences.h"
#include "home/stats/StatManager.h"
#include "home/ui/UIManager.h"
#include "playtest/pilot/Pilot.h"
#include "support/StageTest.h"

using namespace playtest;

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Endings : public StageTest {
 protected:
  // From the ending's first frame: what it sounds, when its title comes, when the home world does, and what is sent on
  // the way.
  void ExpectEnding(const BasePopUp& title, float homeAt, SoundTag sound, std::vector<std::string> events) {
    // All times below count from this frame. An ASSERT that fails here leaves only this helper,
    // and the calling test goes on.
    ASSERT_TRUE(driver->PlayUntil([] { return Stage().State == CombatSceneState::EndGame; }, 30));
    EXPECT_TRUE(IsSounding(sound));
    // Read once the ending has begun, so the session must be counted between here and the home
    // world, and only once.
    const int sessions = Activity().playedSession;
    EXPECT_NEAR(SecondsUntil([&] { return title.IsRunning(); }), 2, 0.1);
    driver->Play(1);
    Photograph("ending-" + title.Owner().name);
    EXPECT_FALSE(Hunter().HealthBar->IsRunning());
    // The title came at 2 s and 1 s was played after it, hence the 3. With homeAt 5.5, the wait
    // measured here must be about 2.5 s.
    EXPECT_NEAR(3 + SecondsUntil([] { return Scenes::ActiveIndex() == 1; }), homeAt, 0.1);
    EXPECT_EQ(Activity().playedSession, sessions + 1);
    // A caller names only the events peculiar to its ending; these three follow each of them, in
    // this order.
    events.insert(events.end(), {"BackToBase", "EssencesPerStage", "EnemyKilledPerStage"});
    EXPECT_EQ(TakeEventNames(), events);
  }

  // Whether that effect is being played now.
  static bool IsSounding(SoundTag tag) {
    const Halvik::Common::SoundManager& player = *Halvik::Common::SoundManager::Instance;
    // The entry found is used at once, so the tag must be among Sfx_Sound.
    const Asset<AudioClip> clip = std::ranges::find(player.Sfx_Sound, tag, &Sound::tag)->clip;
    // Effects are shared out over several sources, so one that is playing this clip is enough.
    return std::ranges::any_of(player.Sfx_Source,
                               [&](const AudioSource* source) { return source->IsPlaying() && source->clip == clip; });
  }

  // The events of entering the stage are thrown away last, so that ExpectEnding sees only those
  // sent from here on.
  void Begin() {
    EnterForest();
    BeginEmptyBattle();
    TakeEventNames();
  }
};

TEST_F(Endings, ThePilotWinsTheForestByStickAlone) {
  Data::MainData record = Veteran();
  record.stats = {{.level = 14}, {.level = 3}, {.level = 4}, {}};
  record.weapons = {{.isUnlock = true, .level = 4}};
  EnterForest(record);
  ASSERT_TRUE(Pilot(*driver).FinishStage(300));

  EXPECT_THAT(TakeEventNames(), Contains("Win_1"));
  // Read back from the saved record and not from memory, so the win must have been saved as well
  // as counted.
  const Data::_Gate gate = Data::MainData::FromJson(Data::MainData::LoadData()).gates.at(0);
  EXPECT_TRUE(gate.isComplete && gate.canClaim && gate.haveReward);
  EXPECT_EQ(gate.best, 1);
  EXPECT_EQ(Activity().defeatBoss, 1);
  // The boss's 80 and its fifth, 16, make exactly 96, so more than that proves that something else
  // was gathered on the way.
  EXPECT_GT(CurrencyManager::GetCurrency(Tag::Essences), 96);  // the boss alone drops 80, and a fifth is added
}

TEST_F(Endings, Win) {
  Begin();
  EnterArena();
  Stage().currentMap->boss->Hit(1e6f, false);
  // The stage ends 2 s after the boss's fall. ExpectEnding counts from there, so the home world
  // comes about 7 s after the blow.
  EXPECT_NEAR(SecondsUntil([] { return Stage().State == CombatSceneState::EndGame; }), 2, 0.05);
  ExpectEnding(*Screens().CS_PopupWin, 5, SoundTag::Sfx_Victory, {"Win_1"});
}

TEST_F(Endings, LightOut) {
  EnterForest();
  driver->Play(3);
  EXPECT_EQ(Hud().txtLightDuration->text, "20:00") << "the safe zone costs no light";
  BeginEmptyBattle();
  TakeEventNames();
  Stage().SetCurrentLightTime(3);
  EXPECT_TRUE(driver->PlayUntil([] { return Hud().IsAnimationPlaying("TextTimeFlicker"); }, 1));
  // Waits until the time is below zero and not merely at it, to show that the clock's text stops
  // at 00:00 and never turns negative.
  driver->PlayUntil([] { return Stage().currentLightTime() < 0; }, 4);
  EXPECT_EQ(Hud().txtLightDuration->text, "00:00");
  // The last number of the event tells this ending from the two deaths tested below, which send 2
  // and 3 in its place.
  ExpectEnding(*Screens().CS_PopupOutOfLight, 5.5f, SoundTag::Sfx_Defeat, {"Failed_1_1"});
}

// An ending leaves no chest to answer: one that fills when the light runs out stays shut, and a popup that is opening
// as the stage ends goes away, so that time runs on and the home world comes when it should.
TEST_F(Endings, AChestOpensNoPopupOverAnEnding) {
  Begin();
  const Ref<ChestZone> chest = World::Current().Root().GetBelow<ChestZone>();
  const auto popupShows = [] { return Screens().CS_PopupRewardChest->IsRunning(); };
  Hunter().Owner().SetPosition(chest->Position());
  ASSERT_TRUE(driver->PlayUntil([&] { return chest->progressTrigger > 0; }, 1));
  // Half the opening time is left, so the light must run out while the chest is still filling.
  Stage().SetCurrentLightTime(chest->timeOpenChest / 2);
  ASSERT_TRUE(driver->PlayUntil([] { return Stage().State == CombatSceneState::EndGame; }, 1));
  // A whole opening time passes after the end, enough to fill the chest had it gone on filling. It
  // is added to the wait for the home world below.
  driver->Play(chest->timeOpenChest);
  Photograph("ending-in-a-chest");
  EXPECT_FALSE(chest->IsFilled());
  EXPECT_FALSE(popupShows());
  EXPECT_FALSE(Hunter().ChestBar->IsRunning());
  EXPECT_NEAR(chest->timeOpenChest + SecondsUntil([] { return Scenes::ActiveIndex() == 1; }), 5.5, 0.1);

  // The home world has been reached, so the forest is entered afresh, and the chest must be looked
  // up again in the new scene.
  Begin();
  const Ref<ChestZone> another = World::Current().Root().GetBelow<ChestZone>();
  Hunter().Owner().SetPosition(another->Position());
  ASSERT_TRUE(driver->PlayUntil(popupShows, 2));
  Stage().EndGame();
  driver->Play(0.5f);
  EXPECT_FALSE(popupShows());
  // The popup must give time back its usual pace as it goes, or the ending's own waits would not
  // run out.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(another->animOpen->IsPlaying());
  EXPECT_NEAR(0.5 + SecondsUntil([] { return Scenes::ActiveIndex() == 1; }), 5.5, 0.1);
}

TEST_F(Endings, TheLightLastsOnAnExplorationAndInTheArena) {
  Begin();
  const float light = Stage().currentLightTime();
  // The flag stays up until he is in the arena, so that no light is spent on the way there. Then
  // it is lowered, and the second stretch tests the arena alone. The light must be exactly equal
  // at the end: not one tick may be lost.
  StatManager::instance->isExplore = true;
  driver->Play(1);
  EnterArena();
  StatManager::instance->isExplore = false;
  driver->Play(1);
  EXPECT_EQ(Stage().currentLightTime(), light);
}

TEST_F(Endings, ALastStrideOverABorderDoesNotUndoTheEnding) {
  EnterForest();
  Stage().EndGame();
  for (const Vec3& place : {Vec3(0, 0, 15), Stage().currentMap->bossZone->centerPoint}) {
    Hunter().Owner().SetPosition(place);
    // A few steps at each place let the zones notice him, which must not set the stage back to an
    // earlier state.
    driver->Step(5);
    EXPECT_EQ(Stage().State, CombatSceneState::EndGame) << place.z;
  }
}

TEST_F(Endings, DeathByAnEnemysBlow) {
  Begin();
  HoldFire();
  // With his fire held and one point of health left, the enemy lives to strike and its first blow
  // is enough.
  Hunter().SetCurrentHP(1);
  Summon(1, {0, 0, 4});
  ExpectEnding(*Screens().CS_PopupDeath, 5.5f, SoundTag::Sfx_Defeat, {"Failed_1_2"});
}

TEST_F(Endings, DeathJustAfterTheBossCountsOneSession) {
  Begin();
  EnterArena();
  Stage().currentMap->boss->Hit(1e6f, false);
  // The win would end the stage 2 s after the boss's fall, so at 1.5 s he dies while that ending
  // is still on its way. The two together must count one session, and it goes down as a failure.
  driver->Play(1.5f);
  Hunter().Hit(1e6f);
  AwaitScene(1);
  EXPECT_EQ(Activity().playedSession, 1);
  EXPECT_THAT(TakeEventNames(), Contains("Failed_1_3"));
}

TEST_F(Endings, TheTutorialDeathLingersBeforeItsTitle) {
  Launch();
  AwaitScene(2);
  ASSERT_TRUE(driver->PlayUntil([] { return Stage().currentMap && Stage().joystickObject->IsActive(); }, 20));
  EXPECT_FALSE(Hud().btnSetting->IsRunning()) << "the tutorial cannot be left";
  EXPECT_EQ(Hud().txtLightDuration->text, "∞");
  TakeEventNames();
  Hunter().Hit(1e6f);
  // The defeat sounds at the blow itself, 4 s before the stage ends, so ExpectEnding, which
  // listens at the end, does not fit here.
  EXPECT_TRUE(IsSounding(SoundTag::Sfx_Defeat));
  EXPECT_NEAR(SecondsUntil([] { return Stage().State == CombatSceneState::EndGame; }), 4, 0.05);
  EXPECT_THAT(TakeEventNames(), ElementsAre("Tutorial_Step1_End"));
  EXPECT_TRUE(Data::MainData::FromJson(Data::MainData::LoadData()).playerActivity.isFinishTutorialGamePlay);
  EXPECT_NEAR(4 + SecondsUntil([] { return Screens().CS_PopupDeath->IsRunning(); }), 6, 0.1);
  // From the blow: the end at 4 s, the title at 6 and home at 9.5. Counted from the end that is 2
  // and 5.5, as in the other defeats; only the lingering is added.
  EXPECT_NEAR(6 + SecondsUntil([] { return Scenes::ActiveIndex() == 1; }), 9.5, 0.1);
}

TEST_F(Endings, SettingsPauseTheStageAndLeadHome) {
  Begin();
  const CS_PopupSetting& settings = *Screens().CS_PopupSetting;
  driver->Tap(Hud().btnSetting->Owner());
  const float light = Stage().currentLightTime();
  driver->Play(1);
  Photograph("stage-settings");
  EXPECT_EQ(Stage().currentLightTime(), light);

  driver->Tap(settings.btnMusic->Owner());
  // A stored 1 means that the music is off, as the silent source on the next line shows.
  EXPECT_EQ(Preferences::GetInt("Music"), 1);
  EXPECT_FALSE(Halvik::Common::SoundManager::Instance->BG_Source->IsPlaying());
  driver->Tap(settings.btnClose->Owner());
  driver->Play(0.5f);
  EXPECT_LT(Stage().currentLightTime(), light);

  driver->Tap(Hud().btnSetting->Owner());
  driver->Play(0.5f);
  driver->Tap(settings.btnReturnBase->Owner());
  // The second tap must change nothing: ExpectEnding allows a single BackToHome and one more
  // session. It also shows that opening the settings and switching the music send no events.
  driver->Tap(settings.btnReturnBase->Owner());
  ExpectEnding(*Screens().CS_PopupDeath, 5.5f, SoundTag::Sfx_Defeat, {"BackToHome"});
}

TEST_F(Endings, AStageThatCannotBeLoadedLeadsHomeAndCountsNoSession) {
  const auto holding = [](const std::string& yaml) { return zip::Pack({{"Stages/Map 2.yaml", yaml}}); };
  // First come bundles from which stage 2 cannot be read at all: no file, a file that is no zip, a
  // zip with only another stage. Then each stage gets a little further than the one before and
  // fails on the next thing it needs: a known component, a Map, a SafeZone, a BossZone, a Boss.
  // The last has them all, but a chest lies in its safe zone.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, "failed to load"},
      {"not a zip", "failed to load"},
      {zip::Pack({{"Stages/Map 3.yaml", "{}"}}), "Map 2"},
      {holding("Nonsense:"), "unknown component"},
      {holding("{}"), "is not a stage"},
      {holding("Map:"), "has no SafeZone"},
      {holding("use: Prefabs/Stage/_Stage"), "has no BossZone"},
      {holding("{use: Prefabs/Stage/_Stage, children: {Arena: {use: Prefabs/Stage/Arena}}}"), "has no Boss"},
      {holding("{use: Prefabs/MapUnit/Map 1, children: {Lure: {use: Prefabs/Stage/Chest, position: [0, -1, 0]}}}"),
       "a chest in its safe zone"},
  };
  LaunchHome(Veteran());
  for (const auto& [bundle, complaint] : cases) {
    // The bundle of the case before must go, or the case without one would find a file there.
    std::filesystem::remove(folder.Path() / "bundles" / "map");
    if (bundle) ReplaceFile(folder.Path() / "bundles" / "map", *bundle);
    driver->Stage(2);
    AwaitScene(1, 2);
    // Taking the errors empties the journal, so each case must log exactly one of its own.
    EXPECT_THAT(journal.TakeErrors(), ElementsAre(HasSubstr(complaint)));
    EXPECT_EQ(UIManager::instance->popupmessage->text, "Stage Not Available");
  }
  EXPECT_EQ(Activity().playedSession, 0);
}

TEST_F(Endings, AShowcaseStageSkipsUnknownEnemiesAndRecordsNoGate) {
  LaunchHome(Veteran());
  ReplaceFile(folder.Path() / "bundles" / "map", zip::Pack({{"Stages/Map 1001.yaml", R"(
use: Prefabs/MapUnit/Map 1
children: {Spawn: {EnemySpawnZone: [{ID: 77, Number: 2}, {ID: 1, Number: 3, EnemyBonusRate: 50, PercentSize: 150}]}})"}}));
  EnterStage(1001);
  // Two enemies of the unknown kind are asked for, yet only one error is logged.
  EXPECT_THAT(journal.TakeErrors(), ElementsAre(HasSubstr("no enemy 77")));
  // The unknown ones leave no gaps, so the three known enemies are numbers 0 to 2. At a bonus rate
  // of 50 just the first drops double, and a PercentSize of 150 makes a scale of 1.5.
  EXPECT_EQ(Stage().enemies.at(0)->materialDrop, 2 * Stage().enemies.at(1)->materialDrop);
  EXPECT_EQ(Stage().enemies.at(1)->materialDrop, Stage().enemies.at(2)->materialDrop);
  EXPECT_EQ(Stage().enemies.at(2)->Owner().LocalScale(), Vec3(1.5f));
  EXPECT_FALSE(Hud().lightDuration->IsActive());

  EnterArena();
  EXPECT_EQ(Stage().currentMap->boss->maxHp, 2500);
  Stage().currentMap->boss->Hit(1e6f, false);
  AwaitScene(1);
  // The win adds no gate for stage 1001 and completes none of the campaign's.
  EXPECT_EQ(Record().gates.size(), static_cast<std::size_t>(playtest::CampaignStages()));
  EXPECT_TRUE(std::ranges::none_of(Record().gates, &Data::_Gate::isComplete));
}

}  // namespace
