/*
 * Runs the home scene through a driver and checks what the player sees against what the saved
 * record holds. The Wallet tests put a stage's outcome on CurrencyManager, load the home world
 * again and then read counters, record, report and toast; the HomeInterface tests work the toast,
 * the reward popup and the settings directly. Each load replaces UIManager, so it has to be
 * fetched again through its instance, while values put on CurrencyManager beforehand are still
 * there for the new world to use. Animations are checked by playing set stretches of time, so the
 * order and length of the Play calls matter.
 */
#include "core/sound/AudioManager.h"
#include "engine/platform/Preferences.h"
#include "home/PanelTest.h"
#include "home/stats/StatManager.h"
#include "home/ui/Amounts.h"
#include "home/ui/ClaimRewardIcon.h"
#include "home/ui/UIPositionManager.h"
#include "home/weapons/WeaponManager.h"
#include "services/ads/AdsCD.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

TEST(Amounts, AreShortenedByTheirOwnRules) {
  // Currency stays whole below 100,000 and then loses its decimals, while damage is shortened from
  // 1,000 and keeps one: 2,600,000 gives "3M" and "2.6M". The unit is chosen before rounding, so
  // 999,999 is "1000K" and not "1M". Halves go up: 92.5 gives "93".
  const struct {
    float amount;
    const char* currency;
    const char* damage;
  } cases[] = {
      {0, "0", "0"},           {92.5f, "93", "93"},       {999, "999", "999"},           {1000, "1000", "1K"},
      {1240, "1240", "1.2K"},  {99'999, "99999", "100K"}, {100'000, "100K", "100K"},     {999'999, "1000K", "1000K"},
      {1'000'000, "1M", "1M"}, {2'600'000, "3M", "2.6M"}, {100'000'000, "100M", "100M"},
  };
  for (const auto& [amount, currency, damage] : cases) {
    EXPECT_EQ(FormatCurrency(amount), currency);
    EXPECT_EQ(FormatDamage(amount), damage);
  }
}

class Wallet : public PanelTest {
 protected:
  // Loads the home world anew, as the end of a stage with that outcome would.
  void ComeHome(float essences, float runes, int kills = 0, float distance = 0) {
    CurrencyManager& wallet = *CurrencyManager::instance;
    // The assignment inside the call gives one amount two roles: it joins the balance and is also
    // noted as the stage's haul, which the report needs to know how much to hold back from the
    // counters.
    CurrencyManager::AddCurrency(Tag::Essences, wallet.essencesPerSection = essences);
    CurrencyManager::AddCurrency(Tag::Runes, wallet.runesPerSection = runes);
    wallet.defeated = kills;
    wallet.currentDistance = distance;

    // This reference turns null once the old manager is destroyed. Waiting for that keeps a test
    // from reading the interface that is about to go.
    const Ref<UIManager> old = UIManager::instance;
    Scenes::Load(1);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(driver->PlayUntil([&old] { return !old; }, 5));
    driver->Step(2);
  }

  void AwaitClaimButton() {
    ASSERT_TRUE(driver->PlayUntil([] { return UIManager::instance->ClaimBattleReward->interactable; }, 5));
  }
};

TEST_F(Wallet, CountsToTheNewBalanceUnlessALaterValueIsShown) {
  LaunchHome(Holding(30));
  CurrencyManager::SubStractCurrency(Tag::Silver, 50);
  EXPECT_EQ(Silver(), 0);
  // Halfway through a count of about half a second, 30 on its way to 0 reads 15.
  driver->Play(0.25f);
  EXPECT_EQ(Counter(Tag::Silver), "15");
  driver->Play(0.3f);
  EXPECT_EQ(Counter(Tag::Silver), "0");

  CurrencyManager::AddCurrency(Tag::Silver, 1000);
  driver->Step();
  // The count toward 1000 has only just begun here, and it must not overwrite the later target of
  // 600.
  CurrencyManager::SubStractCurrencyZone(Tag::Silver, 400);
  CurrencyManager::AddCurrency(Tag::IdleEssences, 5);  // it has no counter
  driver->Play(1);
  EXPECT_EQ(Counter(Tag::Silver), "600");

  // No frame is played before the check, so this call has to write the counter at once, with a
  // negative value shown as 0.
  CurrencyManager::SetCurrenciesValue(Tag::Silver, -3);
  EXPECT_EQ(Counter(Tag::Silver), "0");
}

TEST_F(Wallet, IsShutUntilTheTutorialStageIsOverAndThenGrantsSilverOnce) {
  Data::MainData record = Holding(7);
  record.playerActivity.staterpack = 0;
  LaunchHome(record);
  ComeHome(0, 0);
  // 31 is the 7 held plus a grant of 24; a second grant on the reload would make it 55.
  EXPECT_EQ(Silver(), 31);

  // With the flag off the balance reads 0 and neither call reaches the record, which would
  // otherwise hold 35.
  Activity().isFinishTutorialGamePlay = false;
  CurrencyManager::AddCurrency(Tag::Silver, 5);
  CurrencyManager::SubStractCurrency(Tag::Silver, 1);
  EXPECT_EQ(Silver(), 0);
  EXPECT_EQ(Record().currencies.at(Tag::Silver).amount, 31);
}

TEST_F(Wallet, MendsARecordThatLiesOutsideTheContent) {
  Data::MainData record = Graduate();
  // A row's position is its currency. Crystal's -5 is raised to 0 before the pending 50 is added,
  // which gives 50 and not 45, and silver's 3e38 is cut to two thousand million.
  record.currencies = {{-5}, {3e38f}, {40}, {}, {}, {50}, {}, {9}};
  record.stats = {{-3, -1}, {INT_MAX, INT_MAX}, {2, 2}};
  record.weapons = {{false, -2}, {true, 99}};
  record.playerActivity.currentWeapon = 77;
  LaunchHome(record);
  EXPECT_EQ(TakeWarnings().size(), 10);
  ComeHome(0, 0);  // the record is read again, so the mends must have been saved
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

  EXPECT_EQ(Counter(Tag::Crystal), "50");  // the pending credit
  EXPECT_EQ(Record().currencies.at(Tag::PendingCrystal).amount, 0);
  EXPECT_EQ(Counter(Tag::Silver), "2000M");
  EXPECT_EQ(Counter(Tag::Essences), "40");
  // Rows that were valid come through the repair unchanged, here 9 and below it level 2.
  EXPECT_EQ(Record().currencies.at(7).amount, 9);
  EXPECT_EQ(Record().stats.at(0).level, 0);
  EXPECT_EQ(Record().stats.at(2).level, 2);
  const StatManager& stats = *StatManager::instance;
  EXPECT_EQ(stats.PriceOf(PlayerStat::kSpeed), stats.playerStat->stats[PlayerStat::kSpeed].maxCost);
  EXPECT_EQ(WeaponManager::instance->currentWeaponID, 1);
  EXPECT_EQ(Record().weapons.at(1).level, WeaponManager::instance->WeaponAt(1).maxUpgrade);

  // A stage number below or above the range still leads to a report that can be claimed, with
  // exactly one warning. The single essence is what makes the report open.
  for (const int gate : {-4, 900}) {
    CurrencyManager::instance->gate = gate;
    ComeHome(1, 0);
    AwaitClaimButton();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("gate")));
  }
}

TEST_F(Wallet, TheReportHoldsTheHaulBackUntilItIsClaimed) {
  Data::MainData record = Graduate();
  record.currencies = {{}, {}, {100}, {5}};
  // The stored best equals the distance of this run, which is enough for the best tag. Being above
  // 1, it is shown as 100%.
  record.gates = {{.best = 1.2f}};
  LaunchHome(record);
  ComeHome(40, 3, 12, 1.2f);
  const UIManager& ui = *UIManager::instance;
  // Mission progress is counted on arrival, without waiting for the claim.
  EXPECT_EQ(Record().dailyMissionTask.at(2).progress, 12);
  EXPECT_EQ(Record().dailyMissionTask.at(3).progress, 40);
  EXPECT_THROW(driver->Tap(ui.ClaimBattleReward->Owner()), std::runtime_error);

  AwaitClaimButton();
  Photograph("report-best");
  EXPECT_EQ(ui.distance->text, "100%");
  EXPECT_TRUE(ui.bestTag->IsActive());
  EXPECT_EQ(ui.enemiesAmount->text, "12 Monsters");
  EXPECT_EQ(ui.currenciesAmount_text[0]->text, "40");
  EXPECT_EQ(ui.currenciesAmount_text[1]->text, "3");
  // The balance is already 140, but the counter leaves out the unclaimed 40; likewise runes show 8
  // less 3.
  EXPECT_EQ(Counter(Tag::Essences), "100");
  EXPECT_EQ(Counter(Tag::Runes), "5");

  driver->Tap(ui.ClaimBattleReward->Owner());
  EXPECT_EQ(Counter(Tag::Essences), "140");
  EXPECT_EQ(Counter(Tag::Runes), "8");
  EXPECT_EQ(CurrencyManager::instance->essencesPerSection + CurrencyManager::instance->runesPerSection, 0);
  driver->Play(1.1f);
  Photograph("report-claimed");
  ASSERT_TRUE(ui.RunesIcon[0]->IsActive());
  driver->Play(1.3f);
  EXPECT_FALSE(ui.RunesIcon[0]->IsActive());
  // A hidden icon keeps its last position, which shows that it flew to the rune counter before it
  // vanished.
  EXPECT_LT(glm::distance(ui.RunesIcon[0]->Position(), UIPositionManager::instance->runeUI->Position()), 1);

  // From here on the reference ui is dead, since the load destroys its manager, so the checks
  // below go through the instance.
  ComeHome(1e8f, 0, 0, 0.37f);
  AwaitClaimButton();
  Photograph("report-plain");
  EXPECT_EQ(UIManager::instance->distance->text, "37%");
  EXPECT_FALSE(UIManager::instance->bestTag->IsActive());
  EXPECT_FALSE(UIManager::instance->currencies[UIManager::kRunesGroup]->IsActive());
}

TEST_F(Wallet, WithoutEssencesThereIsNoReportAndNothingIsHeldBack) {
  LaunchHome();
  CurrencyManager::instance->stageMessage = "Stage Not Available";
  // Six runes and four kills do not open a report, so the runes must be in the counter straight
  // away.
  ComeHome(0, 6, 4);
  EXPECT_FALSE(IsShown("Canvas/BattleReport"));
  EXPECT_EQ(Counter(Tag::Runes), "6");
  EXPECT_EQ(Record().dailyMissionTask.at(2).progress, 4);
  EXPECT_EQ(Toast(), "Stage Not Available");
  // The message is emptied once shown, so that the next homecoming does not repeat it.
  EXPECT_EQ(CurrencyManager::instance->stageMessage, "");
}

TEST_F(Wallet, TheReportIsPacedBySessionsAndPlan) {
  // In these cases pacing starts at six sessions. Plan B also wants the first stage won and a
  // return from a later stage (gate 1) to begin, which stores 1; once that is stored, a return
  // from gate 0 is paced too.
  const struct {
    bool planB, firstStageWon;
    int gate, sessions, begunBefore;
    bool paced;
    int begunAfter;
  } cases[] = {
      {false, true, 1, 5, 0, false, 0}, {false, false, 0, 6, 0, true, 0},  {true, true, 1, 5, 0, false, 0},
      {true, true, 1, 6, 0, true, 1},   {true, false, 0, 10, 1, false, 1}, {true, true, 0, 6, 0, false, 0},
      {true, true, 0, 6, 1, true, 1},
  };
  LaunchHome();
  // Taken once and used after every reload, so this object has to outlive the home scene.
  AdsCD& ads = *AdsCD::instance;
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    ads.isPlanB = expected.planB;
    ads.canHaveAds = true;
    // The timer starts out past its limit, so finding it below the limit afterwards means that the
    // homecoming restarted it.
    ads.currentInterTime = ads.InterCD + 1;
    Data::RowOf(Record().gates, 0).isComplete = expected.firstStageWon;
    Activity().playedSession = expected.sessions;
    Preferences::SetInt("PrecheckInterstitial", expected.begunBefore);
    CurrencyManager::instance->gate = expected.gate;
    ComeHome(1, 0);
    EXPECT_TRUE(IsShown("Canvas/BattleReport"));
    EXPECT_EQ(ads.currentInterTime < ads.InterCD, expected.paced);
    EXPECT_EQ(Preferences::GetInt("PrecheckInterstitial"), expected.begunAfter);
  }
}

using HomeInterface = PanelTest;

TEST_F(HomeInterface, AToastSwallowsOthersUntilItIsGone) {
  LaunchHome();
  UIManager::instance->ShowPopup("Complete Previous Stage !");
  driver->Play(0.5f);
  Photograph("toast");
  driver->Play(0.7f);
  // At 1.2 seconds the first toast is still up and the second text is dropped, not queued: by 1.35
  // seconds nothing is shown.
  UIManager::instance->ShowPopup("Second");
  EXPECT_EQ(Toast(), "Complete Previous Stage !");
  driver->Play(0.15f);
  EXPECT_EQ(Toast(), "");
}

// Risen as high as it goes, on every shape of screen, a toast lies over none of the keys down the sides or the bar.
TEST_F(HomeInterface, AToastLeavesTheKeysClear) {
  Data::MainData record = Graduate();
  record.playerActivity.defeatBoss = 1;  // so that the side keys show
  record.gates.assign(1, {.canClaim = true, .haveReward = true, .isUnlock = true, .isComplete = true});
  for (const IVec2& size : {IVec2(540, 960), IVec2(360, 840), IVec2(480, 640)}) {
    options.size = size;
    LaunchHome(record);
    UIManager::instance->ShowPopup("Complete Previous Stage !");
    driver->Play(0.3f);
    Photograph(fmt::format("toast-beside-the-keys-{}x{}", options.size.x, options.size.y));
    const Region toast = Driver::At("Canvas/Toast").Get<Rect>()->WorldBounds();
    // Without this count the test would pass if no keys were found at all.
    int keys = 0;
    for (const std::string_view side : {"Canvas/FeatureMenu", "Canvas/SilverButton", "Canvas/TopBar"}) {
      for (const Graphic* drawn : Driver::At(side).GetAllBelow<Graphic>()) {
        ++keys;
        EXPECT_TRUE(toast.Within(drawn->GetRect().WorldBounds()).IsEmpty())
            << size.x << "x" << size.y << ": " << drawn->Owner().Path();
      }
    }
    EXPECT_GT(keys, 10);
  }
}

// Each icon has grown before the next one begins, so that none covers another, and the popup cannot be dismissed
// until the hint has appeared.
TEST_F(HomeInterface, RewardsGrowOneAfterAnotherAndCannotBeDismissedUntilAllAreListed) {
  LaunchHome();
  UIManager& ui = *UIManager::instance;
  // An icon counts as growing while it is active and its scale is not yet 1.
  const auto growing = [&ui] {
    return std::ranges::count_if(ui.currenciesTypes,
                                 [](const Object* icon) { return icon->IsActive() && icon->LocalScale() != Vec3(1); });
  };
  const auto overlap = [&ui] {
    std::vector<Region> drawn;
    for (const Object* icon : ui.currenciesTypes) {
      if (icon->IsActive()) drawn.push_back(icon->Get<Rect>()->WorldBounds());
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        if (!drawn[i].Within(drawn[j]).IsEmpty()) return true;
      }
    }
    return false;
  };
  // Each turn takes 0.5 + 0.2 seconds and the hint another 0.25, so one reward can be closed after
  // 0.95 seconds and three turns after 2.35. The second case mixes in an unknown id and has one
  // amount too few.
  const struct {
    std::vector<int> ids;
    std::vector<float> amounts;
    float closable;  // seconds
    std::vector<std::string> warnings;
  } cases[] = {
      {{Tag::Silver}, {2500}, 0.5f + 0.2f + 0.25f, {}},
      {{Tag::Silver, 9, Tag::Crystal, Tag::Essences},
       {1e8f, 5, 2499.6f},
       3 * (0.5f + 0.2f) + 0.25f,
       {"Invalid currency index: 9", "No amount specified for currency at index 2"}},
  };
  for (const auto& [ids, amounts, closable, warnings] : cases) {
    ui.ActivateCurrenciesInOrder(ids, amounts);
    const double begun = Time::Now();
    for (int frames = 0; !ui.hideClaimRewardPopup->interactable && frames < 600; ++frames) {
      // This early touch falls well before the hint in both cases and must do nothing; the popup
      // is checked to be still open after the loop.
      if (frames == 20) driver->Touch({0.5f, 0.2f});
      driver->Step();
      EXPECT_LE(growing(), 1) << frames;
      EXPECT_FALSE(overlap()) << frames;
    }
    Photograph("claim-reward");
    // Time moves in whole frames, hence the tolerance of one and a half.
    EXPECT_NEAR(Time::Now() - begun, closable, 1.5 / 60);
    ASSERT_TRUE(ui.ClaimRewardPopup->IsActive());
    EXPECT_EQ(ui.currenciesTypes[Tag::Silver]->Get<ClaimRewardIcon>()->amount->text,
              ids.size() == 1 ? "2500" : "100000000");
    EXPECT_THAT(TakeWarnings(), ElementsAreArray(warnings));

    driver->Touch({0.5f, 0.2f});
    EXPECT_FALSE(ui.ClaimRewardPopup->IsActive());
    // The icon's own flag is checked, because a closed popup would make it inactive anyway. Left
    // on, it would already be showing when the next case begins.
    EXPECT_FALSE(ui.currenciesTypes[Tag::Silver]->IsActiveSelf());
  }
  // The unknown id still uses up its amount of 5, so crystal gets the third one, 2499.6, rounded
  // to 2500.
  EXPECT_EQ(ui.currenciesTypes[Tag::Crystal]->Get<ClaimRewardIcon>()->amount->text, "2500");
}

TEST_F(HomeInterface, TheTopBarOpensTheSettings) {
  Data::MainData record = Graduate();
  record.currencies = {{1e8f}, {99'999}, {999'999}, {88'888}};
  LaunchHome(record);
  Photograph("top-bar");
  driver->Tap("//SettingBttn");
  driver->Play(0.6f);
  driver->Tap("Canvas/Setting//Music/Switch");
  Photograph("settings");
  EXPECT_TRUE(Driver::At("AudioManager").Get<AudioManager>()->bgSource->mute);
  driver->Tap("Canvas/Setting//Close");
  EXPECT_FALSE(IsShown("Canvas/Setting"));

  // An unknown name leads to a warning and does not throw.
  UIManager::instance->ShowUIElement("Nowhere");
  EXPECT_THAT(TakeWarnings(), Contains("UI element with name Nowhere not found."));
}

}  // namespace
