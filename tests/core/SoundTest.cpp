/*
 * Checks the home and combat sound players and the settings switch that mutes them. Each test
 * launches a game, makes the prefab it needs and looks at the audio sources for what is playing,
 * muted or shifted in pitch. The switches live in Preferences, where a stored 1 means off, so the
 * players and the button are compared through the same keys.
 */
#include <set>

#include "core/sound/AudioManager.h"
#include "core/sound/SettingButton.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace {

using namespace testing;
using Halvik::Common::SoundManager;

class SoundTest : public GameTest {
 protected:
  SoundTest() { Launch(); }

  // Each call makes a new player, so a test calls this once and keeps the reference.
  static AudioManager& Home() { return *Make("use: Prefabs/Sound/AudioManager").Get<AudioManager>(); }
  static SoundManager& Combat() { return *Make("use: Prefabs/Sound/SoundManager").Get<SoundManager>(); }
};

TEST_F(SoundTest, EveryEffectHasItsOwnClipAndSourcesAreAddedOnlyWhenAllAreBusy) {
  SoundManager& sound = Combat();
  // Equal clips collapse in the set, so 14 entries show that no two effects share one.
  std::set<Asset<AudioClip>> clips;
  for (int tag = 1; tag <= static_cast<int>(SoundTag::Sfx_OpenChest); ++tag) sound.PlaySFX(static_cast<SoundTag>(tag));
  for (const auto& source : sound.Sfx_Source) {
    if (source->IsPlaying()) clips.insert(source->clip);
  }
  EXPECT_THAT(clips, SizeIs(14));

  // Long enough for the first source to fall silent; the next effect must then reuse it, which
  // leaves the number of sources at 14.
  driver->Play(0.2f);
  ASSERT_FALSE(sound.Sfx_Source[0]->IsPlaying());
  sound.PlaySFX(SoundTag::Sfx_Victory);
  EXPECT_TRUE(sound.Sfx_Source[0]->IsPlaying());
  EXPECT_THAT(sound.Sfx_Source, SizeIs(14));
}

TEST_F(SoundTest, BothPlayersObeyTheStoredSwitches) {
  Preferences::SetInt("Sound", 1);
  Preferences::SetInt("Music", 1);
  SoundManager& sound = Combat();
  sound.PlaySFX(SoundTag::Sfx_Victory);
  sound.PlayBG(SoundTag::Bgm_BattleTheme);
  EXPECT_FALSE(sound.Sfx_Source[0]->IsPlaying());
  EXPECT_FALSE(sound.BG_Source->IsPlaying());
  // Continuing plays the track even though Music is stored as off.
  sound.ContinueCurrentBG();
  EXPECT_TRUE(sound.BG_Source->IsPlaying());

  const AudioManager& audio = Home();
  driver->Step();
  EXPECT_TRUE(audio.bgSource->mute && audio.UISource->mute && audio.baseSource->mute);
}

TEST_F(SoundTest, HomeSoundsArePlayedByTheirExactName) {
  AudioManager& audio = Home();
  // Throws away what was logged so far, so that the check below sees only this test's lines.
  journal.TakeLines();
  audio.PlayBG("BG");
  // The last name differs from the first only in its small letter, and it alone causes the one
  // "sound not found".
  for (const char* name : {"Click", "Open", "LevelUp", "NotEnoughMoney", "Unlock", "click"}) audio.PlayUISound(name);
  audio.PlayBaseSound("Sell", true);
  EXPECT_THAT(audio.baseSource->pitch, AllOf(Ge(0.75f), Le(1.5f), Ne(1.0f)));
  audio.PlayBaseSound("Complete", false);
  EXPECT_EQ(audio.baseSource->pitch, 1);
  EXPECT_THAT(journal.TakeLines(), ElementsAre(testing::Field(&LogCatcher::Line::text, "sound not found")));
  EXPECT_TRUE(audio.bgSource->IsPlaying() && audio.bgSource->loop && audio.UISource->IsPlaying());
}

TEST_F(SoundTest, ASwitchStoresShowsAndAppliesItsState) {
  const AudioManager& audio = Home();
  const Object& canvas =
      Make("{Canvas: {order: 50}, children: {Music: {use: Prefabs/Sound/SettingButton, with: {type: Music}}}}");
  const SettingButton& button = *canvas.GetBelow<SettingButton>();
  driver->Step();
  // The first touch turns the music off and stores 1, the second turns it on and stores 0.
  for (const bool off : {true, false}) {
    driver->Touch({0.5f, 0.5f});
    EXPECT_EQ(Preferences::GetInt("Music"), off ? 1 : 0);
    EXPECT_EQ(button.stateImage->sprite, off ? button.off : button.on);
    EXPECT_EQ(audio.bgSource->mute, off);
    EXPECT_FALSE(audio.UISource->mute);
  }
}

}  // namespace
