/*
 * Drives the hidden developer menu as a player would: quick taps on a spot in the settings open a
 * form, the right code opens the menu, and the menu's buttons then change the game. Most tests
 * begin with Unlock, which writes the code to a settings file, launches the home scene and goes
 * through the form. Results are read from the record, the currency balances and what is shown on
 * screen. The code must also stay out of the log and off the form.
 */
#include "devtools/TestMenu.h"
#include "home/PanelTest.h"
#include "home/player/Player.h"
#include "services/ads/AdsCD.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kCode = "Made-up-4-tests";
constexpr const char* kForm = "Canvas/Setting/AccessForm";

class DeveloperTools : public PanelTest {
 protected:
  void LaunchWithCode(const std::string& code) {
    options.game.settingsFile = folder.Path() / "settings.yaml";
    // Written before the launch, so that the game finds the code when it starts.
    WriteDataFile("settings.yaml", fmt::format("developer_code: \"{}\"", code));
    LaunchHome(Holding(700));
    OpenSettings();
  }

  void OpenSettings() {
    driver->Tap("Canvas/TopBar/SettingBttn");
    driver->Play(0.6f);
  }

  void Knock(int times, int framesBetween = 0) {
    for (int i = 0; i < times; ++i) {
      driver->Step(framesBetween);
      driver->Tap("Canvas/Setting/SecretSpot");
    }
  }

  void TryCode(const std::string& code) {
    Knock(20);
    driver->Tap("Canvas/Setting//Code");
    driver->Type(code);
    driver->Step();
    Photograph("developer-form");
    // "tests" is the end of the made-up code, so finding it here would mean that the form shows
    // what was typed.
    EXPECT_THAT(Driver::At("Canvas/Setting//Code/Label").Get<Text>()->text, Not(HasSubstr("tests")));
    driver->Tap("Canvas/Setting//Confirm");
    driver->Play(0.6f);
  }

  void Unlock() {
    LaunchWithCode(kCode);
    TryCode(kCode);
  }

  void Act(std::string_view action) {
    driver->Tap(fmt::format("TestMenu//{}", action));
    driver->Play(0.6f);
  }

  void Set(std::string_view currency, const std::string& text) {
    const Object& field = Driver::At(fmt::format("TestMenu//{}/Amount", currency));
    // Emptied directly, so that the typed text is not added to the amount already there.
    field.Get<InputField>()->text.clear();
    driver->Tap(field);
    driver->Type(text);
    Act(fmt::format("{}/Set", currency));
  }

  static std::vector<float> Wallet() {
    std::vector<float> balances;
    // Relies on the currency ids being consecutive; the balances come in the order Crystal,
    // Silver, Essences, Runes.
    for (int id = Tag::Crystal; id <= Tag::Runes; ++id) balances.push_back(CurrencyManager::GetCurrency(id));
    return balances;
  }
};

TEST_F(DeveloperTools, OnlyTwentyTapsWithoutAPauseOpenTheForm) {
  LaunchWithCode(kCode);
  Knock(19);
  // This pause starts the count again: 19 taps before it and 19 after it do not open the form. The
  // 11 idle frames between the later taps are no pause, so one more tap makes twenty.
  driver->Play(0.25f);
  Knock(19, /*framesBetween=*/11);
  EXPECT_FALSE(IsShown(kForm));
  Knock(1);
  EXPECT_TRUE(IsShown(kForm));

  UIManager::instance->HideUIElement("Setting");
  OpenSettings();
  // Closing the settings hides the form and drops the count, so one tap does not bring it back.
  Knock(1);
  EXPECT_FALSE(IsShown(kForm));
}

TEST_F(DeveloperTools, OnlyTheExactCodeUnlocksAndOnlyUntilTheGameEnds) {
  // The last pair differs from the code only in its first letter, so capitals count.
  for (const auto& [set, typed] : {std::pair{"", ""}, {kCode, ""}, {kCode, "made-up-4-tests"}}) {
    LaunchWithCode(set);
    TryCode(typed);
    EXPECT_TRUE(IsShown(kForm));
    EXPECT_FALSE(AdsCD::IsCheating());
  }
  // Refused attempts do not block the right code later in the same game.
  driver->Tap("Canvas/Setting/AccessForm//Close");
  TryCode(kCode);
  EXPECT_TRUE(IsShown("TestMenu/Panel"));

  // The unlock is not stored: a new launch has no menu.
  Launch();
  AwaitScene(1);
  EXPECT_FALSE(IsShown("TestMenu/Panel"));
  EXPECT_THAT(journal.TakeLines(), Each(Field(&LogCatcher::Line::text, Not(HasSubstr(kCode)))));
}

TEST_F(DeveloperTools, TheMenuUnlocksWeaponsBasesAndPortals) {
  Unlock();
  Photograph("developer-menu");
  for (const char* action : {"UnlockWeapon", "UnlockBase", "UnlockGate"}) Act(action);
  EXPECT_THAT(Record().weapons, Each(Field(&Data::_Weapon::isUnlock, true)));
  EXPECT_TRUE(IsShown("//WeaponZone") && IsShown("//Portal4"));
  EXPECT_TRUE(Record().gates.at(6).isUnlock);
}

TEST_F(DeveloperTools, TheMenuSetsCurrenciesButNotDuringTheTutorial) {
  Unlock();
  Activity().finishTutorial = 0;
  for (const char* action : {"AddCurrencies", "ResetCurrencies", "Silver/Set", "UnlockWeapon"}) Act(action);
  // The 700 is the silver given at launch, so none of the four actions took effect.
  EXPECT_THAT(Wallet(), ElementsAre(0, 700, 0, 0));
  EXPECT_FALSE(Record().weapons.back().isUnlock);

  Activity().finishTutorial = 1;
  Act("ResetCurrencies");
  EXPECT_THAT(Wallet(), Each(0));
  Act("AddCurrencies");
  EXPECT_THAT(Wallet(), Each(1e8f));
  Set("Crystal", "12a");
  Set("Silver", "4321");
  Set("Essences", "");
  Set("Runes", "-5");
  // "12a" leaves Crystal at its old 1e8, 4321 is taken as it is, and -5 ends as 0 for Runes.
  EXPECT_THAT(Wallet(), ElementsAre(1e8f, 4321, 0, 0));
  EXPECT_EQ(Counter(Tag::Silver), "4321");
  Photograph("developer-currencies");
}

TEST_F(DeveloperTools, TheMenuSlidesAwayAndTheHiddenInterfaceStillSteers) {
  Unlock();
  const TestMenu& menu = *Driver::At("TestMenu").Get<TestMenu>();
  Act("ShowHide");
  EXPECT_LE(menu.menu->WorldBounds().max.x, 0);
  Photograph("developer-tucked-away");
  Act("HideUI");
  EXPECT_EQ(menu.mainUICanvas->alpha, 0);
  Photograph("developer-hidden");

  const Vec3 start = Player::instance->Position();
  // The interface is now fully transparent, but the stick still has to move the player.
  driver->Stick({1, 0});
  driver->Play(0.3f);
  driver->Stick(Vec2(0));
  EXPECT_GT(Player::instance->Position().x, start.x + 0.5f);

  // Undoes both changes, so the menu must be back exactly where it began.
  Act("HideUI");
  Act("ShowHide");
  EXPECT_EQ(menu.mainUICanvas->alpha, 1);
  EXPECT_EQ(menu.menu->AnchoredPosition(), menu.originPos);
}

}  // namespace
