/*
 * Plays short fights in the forest and checks the rules of combat by their visible results: health
 * lost, pickups credited, shots in flight, screens shown. A test usually calls Begin for a battle
 * without enemies, summons what it needs, then advances the game through the driver and reads the
 * state that the stage, the hunter and the managers share. Nothing moves between two calls of the
 * driver, so a value read before a step can be compared with the one after it. Enemies are often
 * given huge health or no speed so that one rule can be watched alone.
 */
#include <set>

#include "combat/map/ChestZone.h"
#include "combat/map/DoorSystem.h"
#include "combat/pickups/Currency.h"
#include "combat/shots/Bullet.h"
#include "combat/shots/Bullet_Enemy.h"
#include "combat/ui/DamageText.h"
#include "combat/ui/HealthBar.h"
#include "core/Observer.h"
#include "core/pools/ObjectPooling.h"
#include "enemies/bosses/FallingArrow.h"
#include "enemies/bosses/archer_zombie/ArcherZombieBoss.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Ui.h"
#include "home/weapons/WeaponManager.h"
#include "support/Shown.h"
#include "support/StageTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class Fight : public StageTest {
 protected:
  void Begin(const Data::MainData& record = Veteran()) {
    EnterForest(record);
    BeginEmptyBattle();
  }

  // The offset counts from the hunter's feet. The box is 4 high and its centre is raised by 2, so
  // its foot is level with him.
  static Object& WallAt(const Vec3& offset) {
    Object& wall = Make("{layer: Env, tag: Env, BoxCollider: {size: [3, 4, 0.5], center: [0, 2, 0]}}");
    wall.SetPosition(Hunter().Position() + offset);
    return wall;
  }

  // Stands the hunter on a chest until its popup begins to open.
  ChestZone& FillChest() {
    Object& chest = LoadAsset<Template>("Prefabs/Stage/Chest")->CopyAt(Hunter().Position());
    EXPECT_TRUE(driver->PlayUntil([] { return Screens().CS_PopupRewardChest->IsRunning(); }, 2));
    return *chest.Get<ChestZone>();
  }
};

TEST(HudTexts, FollowTheirRules) {
  // Whole seconds, then hundredths, cut and not rounded: 9.999 gives 09:99 and not 10:00. Time
  // below zero shows as zero.
  const std::pair<float, std::string> light[] = {
      {65.4321f, "65:43"}, {9.999f, "09:99"}, {10, "10:00"}, {0.5f, "00:50"}, {-0.1f, "00:00"}};
  for (const auto& [seconds, text] : light) EXPECT_EQ(CS_GameplayPanel::FormatLight(seconds), text);
  // Amounts are written out below 10000 and in thousands from there on, again cut: 12345 gives
  // 12K. Millions stay in thousands.
  const std::pair<float, std::string> tally[] = {{9999, "9999"}, {10000, "10K"}, {12345, "12K"}, {1.5e6f, "1500K"}};
  for (const auto& [amount, text] : tally) EXPECT_EQ(CurrencyItemUI::FormatCurrency(amount), text);
}

// `Invisible(a, b)` is kept under its old name, which says the opposite of what it means: true when b can be seen from
// a, false when scenery tagged Env stands between them.
TEST_F(Fight, InvisibleKeepsMeaningThatTheWayIsClear) {
  Begin();
  Object& seen = Make("{}");
  seen.SetPosition(Hunter().Position() + Vec3(0, 0, 6));
  EXPECT_TRUE(Stage().Invisible(Hunter().Owner(), seen)) << "nothing between them";
  Object& wall = WallAt({0, 0, 3});
  driver->Step();
  EXPECT_FALSE(Stage().Invisible(Hunter().Owner(), seen)) << "a wall between them";
  wall.tag = "Untagged";
  EXPECT_TRUE(Stage().Invisible(Hunter().Owner(), seen)) << "only scenery tagged Env hides";
}

TEST_F(Fight, TheFullIntroShowsTheBossOnceARun) {
  LaunchHome(Veteran());
  driver->Stage(1);
  driver->Play(1);
  EXPECT_EQ(Stage().cameraBrain->Live(), Stage().virtualCameraLookBoss);
  const CanvasGroup& title = *Driver::At("Canvas/Intro").Get<CanvasGroup>();
  driver->Play(0.7f);
  Photograph("stage-title");
  EXPECT_GT(title.alpha, 0.9f);
  EXPECT_EQ(title.Owner().GetBelow<Text>()->text, "The Forest");
  // The 1 s and 0.7 s already played are added to the wait that is left, so the whole intro is
  // held to 8.5 s.
  EXPECT_NEAR(1.7 + SecondsUntil([] { return Stage().joystickObject->IsActive(); }), 8.5, 0.1);
  EXPECT_FALSE(title.IsRunning());
  EXPECT_EQ(Stage().cameraBrain->Live(), Stage().virtualCamera);

  // The drawn stick of the prompt makes way for the real one.
  const auto shown = [](std::string_view path) { return Driver::At(path).IsActive(); };
  driver->Play(0.5f);
  EXPECT_TRUE(shown("Canvas/Prompt/Stick") && shown("Canvas/Prompt/Hand"));
  driver->Stick({0, 1});
  driver->Step();
  Photograph("stage-prompt-and-stick");
  EXPECT_TRUE(shown("Canvas/Joystick/Ring"));
  EXPECT_FALSE(shown("Canvas/Prompt/Stick") || shown("Canvas/Prompt/Hand"));
  driver->Stick({0, 0});

  Hunter().BackToHome();
  AwaitScene(1);
  // The second entry in the same run skips the intro: after 0.2 s the stick is there and the usual
  // camera is live.
  driver->Stage(1);
  driver->Play(0.2f);
  EXPECT_TRUE(Stage().joystickObject->IsActive());
  EXPECT_EQ(Stage().cameraBrain->Live(), Stage().virtualCamera);
}

// Each weapon is shown in his hands by the models that name it, and every model is some weapon's.
TEST_F(Fight, EveryWeaponFiresAtItsRateAndHits) {
  std::set<const WeaponCombat*> shown;
  for (int id = 0; id < 6; ++id) {
    Data::MainData record = Veteran();
    record.weapons.assign(6, {.isUnlock = true});
    record.playerActivity.currentWeapon = id;
    Begin(record);
    Enemy& dummy = Summon(1, {2, 0, 4});
    // The target must outlast ten seconds of fire and neither walk nor strike, so that the count
    // of hits depends on the weapon alone.
    dummy.SetMaxHp(1e6f);
    dummy.SetSpeed(0);
    dummy.SetAttackRange(0);

    int hits = 0;
    // At 60 frames a second this is 10 s, hence the rate times 10 below. A rate of 2 would expect
    // 20 hits, give or take 3. Hits that land in one frame count as one.
    for (int frame = 0; frame < 600; ++frame) {
      const float before = dummy.currentHp;
      driver->Step();
      if (dummy.currentHp < before) ++hits;
    }
    const float expected = WeaponManager::instance->firerate * 10;
    EXPECT_NEAR(hits, expected, expected * 0.1f + 1) << "weapon " << id;
    EXPECT_EQ(Hunter().transWeaponLeftHand->IsActive(), id == 2 || id == 3);

    const std::string& name = WeaponManager::instance->WeaponAt(id).id;
    int models = 0;
    for (const Ref<WeaponCombat>& model : Hunter().WeaponCombatList) {
      EXPECT_EQ(model->Owner().IsActive(), model->weapon == name) << model->Owner().name << " with the " << name;
      if (model->Owner().IsActive()) shown.insert(&*model), ++models;
    }
    EXPECT_GT(models, 0) << "no model in his hands names the weapon " << name;
  }
  EXPECT_EQ(shown.size(), Hunter().WeaponCombatList.size()) << "a model names no weapon of the list";
}

TEST_F(Fight, ACriticalShotDoesDoubleDamage) {
  Begin();
  Enemy& dummy = Summon(1, {2, 0, 4});
  dummy.SetMaxHp(1e4f);
  dummy.SetSpeed(0);
  for (const auto& [chance, factor] : {std::pair(1.0f, 2.0f), {-1.0f, 1.0f}}) {  // at 0, one in a hundred is critical
    Hunter().critchance = chance;
    const float before = dummy.currentHp;
    // Play stops at the first frame in which health falls, so the loss measured is that of a
    // single shot.
    ASSERT_TRUE(driver->PlayUntil([&] { return dummy.currentHp < before; }, 5));
    EXPECT_EQ(before - dummy.currentHp, factor * Hunter().attack);
  }
}

TEST_F(Fight, AKillShowersPickupsThatAreCreditedWithAFifthMore) {
  Begin();
  Enemy& enemy = Summon(1, {0, 0, 6});
  enemy.SetMaterialDrop(60);
  enemy.SetCurrencyBonusList({{.number = 5, .type = CurrencyType::rune}});
  ASSERT_TRUE(driver->PlayUntil([&] { return enemy.isDead(); }, 10));
  // The number of pickups is not the amount they carry: 51 of them share the 60 essences.
  EXPECT_EQ(CountActive<EssencesCurrency>(), 51U);
  // A second death must add nothing; the single defeat and the sums checked below would show it.
  enemy.Die();

  driver->Play(3);
  EXPECT_FALSE(enemy.Owner().IsActive());
  EXPECT_EQ(CountActive<Currency>(), 0U);
  EXPECT_EQ(CurrencyManager::instance->defeated, 1);
  // A fifth more than was dropped: 60 * 1.2 = 72 essences, and 5 * 1.2 = 6 runes.
  EXPECT_NEAR(CurrencyManager::GetCurrency(Tag::Essences), 72, 0.01);
  EXPECT_NEAR(CurrencyManager::GetCurrency(Tag::Runes), 6, 0.01);
  EXPECT_EQ(Hud().Essences->txtNumber->text, "72");
}

TEST_F(Fight, SceneryHidesEnemiesAndTheHunterFromEachOther) {
  Begin();
  WallAt({0, 0, 2});
  // At 3.5 the hidden enemy is nearer than the seen one at 6, so choosing by distance alone would
  // pick the wrong target.
  Enemy& hidden = Summon(1, {0, 0, 3.5f});
  hidden.SetSpeed(0);
  Enemy& seen = Summon(1, {0, 0, -6});
  driver->Step(3);
  EXPECT_EQ(Hunter().closestEnemy, &seen.Owner());
  EXPECT_TRUE(seen.player);
  EXPECT_FALSE(hidden.player);
}

TEST_F(Fight, AChaserFindsItsWayRoundABoulder) {
  Begin();
  HoldFire();
  Hunter().Owner().SetPosition({-3, 0, 32});
  // The enemy is handed its target, so the test does not depend on its noticing him first. His
  // lost health then proves that it got round to him.
  Summon(1, {0, 0, 8}).player = &Hunter().Owner();
  EXPECT_TRUE(driver->PlayUntil([] { return Hunter().currentHp < Hunter().maxHp; }, 8));
}

TEST_F(Fight, AnEnemyCulledInMidFlinchFightsOnWhenItIsShownAgain) {
  Begin();
  HoldFire();
  Enemy& enemy = Summon(1, {0, 0, -5});
  enemy.Hit(1, false);
  const Vec3 here = Hunter().Position();
  // This leaves the enemy 21 away, far enough to be switched off within two frames, while it is
  // still flinching.
  Hunter().Owner().SetPosition(here + Vec3(0, 0, 16));
  driver->Step(2);
  EXPECT_FALSE(enemy.Owner().IsActive());
  Hunter().Owner().SetPosition(here);
  EXPECT_TRUE(driver->PlayUntil([] { return Hunter().currentHp < Hunter().maxHp; }, 8));
}

// A hit makes the hunter safe for `timeBetween2Hit` of Scenes/Combat/Player.yaml, whoever strikes next. The enemies'
// guide gives it as half a second, and the traps, the bursts and the fans are tuned to that.
TEST_F(Fight, AHitMakesTheHunterSafeForHalfASecond) {
  Begin();
  // The waits add up from one call to the next: the four hits fall at 0, 0.1, 0.45 and 0.55 s
  // after the first.
  const auto hurtsAfter = [&](float seconds) {
    driver->Play(seconds);
    const float before = Hunter().currentHp;
    Hunter().Hit(10);
    return Hunter().currentHp < before;
  };
  const std::string rule = fmt::format(
      "the hunter's timeBetween2Hit is {} s, where docs/enemies.md and the tuning of "
      "the traps and the enemies' fire count on 0.5 s",
      Hunter().timeBetween2Hit);
  ASSERT_TRUE(hurtsAfter(0));
  EXPECT_FALSE(hurtsAfter(0.1f)) << rule;
  EXPECT_FALSE(hurtsAfter(0.35f)) << "0.45 s after the hit: " << rule;
  // The refused hits must not start the safe time anew. Counted from the one at 0.45 s, this hit
  // would come after 0.1 s and be refused too.
  EXPECT_TRUE(hurtsAfter(0.1f)) << "0.55 s after the hit: " << rule;
}

TEST_F(Fight, ShotsThatMeetNothingEnd) {
  Begin();
  // Fired straight up from a height of 9, the bullet has nothing to hit. It and the single arrow
  // of the rain must live for 9.9 s and be gone by 10.1 s.
  ObjectPooling::Take<Bullet>("Prefabs/Bullets/Player_Projectile_0").Init({0, 9, 0}, kUp, 1, 1, false);
  ArrowRain{"Prefabs/Bullets/ArcherBoss_Arrow2", "Prefabs/Bullets/ArcherBoss_Arrow2_Indicator", 20, 0}.Drop(
      {}, *Stage().currentMap->boss, 1);
  driver->Play(9.9f);
  EXPECT_EQ(CountActive<Shot>(), 2U);
  driver->Play(0.2f);
  EXPECT_EQ(CountActive<Shot>(), 0U);
  EXPECT_EQ(CountActive<Bullet_Enemy_AarcherZombieBoss_Indicator>(), 0U);
}

// The numbers of his own hurts rise over him, and his bar hangs below him, whichever way he walks meanwhile.
TEST_F(Fight, HisDamageNumbersAreNeverDrawnUnderHisBar) {
  Begin();
  Hunter().SetMaxHP(1e6f);
  Hunter().SetCurrentHP(1e6f);
  const Rect& bar = *Hunter().HealthBar->Owner().Get<Rect>();
  int seen = 0;
  for (const Vec2& stick : {Vec2(0, 1), Vec2(-1, 1), Vec2(0, 0), Vec2(1, -1)}) {
    driver->Stick(stick);
    for (int hit = 0; hit < 3; ++hit) {
      Hunter().Hit(10);
      // Forty frames are about 0.67 s, longer than the half second in which he is safe, so the
      // next hit hurts him and raises a new number.
      for (int frame = 0; frame < 40; ++frame) {
        driver->Step();
        for (const DamageText* number : World::Current().Root().GetAllBelow<DamageText>()) {
          if (number->txtDamage->color.a <= 0.05f) continue;
          // The part of the number that lies within the bar. They overlap when it has both width
          // and height; touching edges do not count.
          const Vec2 shared = ShownText(*number->txtDamage).Within(bar.WorldBounds()).Size();
          EXPECT_FALSE(shared.x > 0 && shared.y > 0) << "walking " << stick.x << ", " << stick.y;
          ++seen;
        }
        if (stick == Vec2(0, 1) && hit == 2 && frame == 30) Photograph("damage-numbers-walking-north");
      }
    }
  }
  // Without this the test would pass even if no number had ever been drawn.
  EXPECT_GT(seen, 300);
  driver->Stick({0, 0});
}

TEST_F(Fight, AFanHasAnOddNumberOfArrows) {
  Begin();
  // An even number is raised to the next odd one: 4 becomes 5, and 6 becomes 7.
  for (const auto& [asked, fired] : {std::pair(1, 1U), {4, 5U}, {5, 5U}, {6, 7U}}) {
    // Arrows of the earlier fans may still be flying, so the new ones are counted as a difference.
    const std::size_t before = CountActive<Bullet_Enemy>();
    Volley{"Prefabs/Bullets/ArcherBoss_Arrow1", {0, 9, 0}, kForward, 1, 1}.FireFan(static_cast<float>(asked), 10);
    EXPECT_EQ(CountActive<Bullet_Enemy>() - before, fired);
  }
}

TEST_F(Fight, ADoorBlocksUntilItsSpotHasFilledOverAnyNumberOfVisits) {
  Begin();
  const Vec3 here = Hunter().Position();
  const DoorSystem& door = *LoadAsset<Template>("Prefabs/Stage/Door")->CopyAt(here + Vec3(0, 0, 6)).Get<DoorSystem>();
  driver->Stick({0, 1});
  driver->Play(1.2f);
  EXPECT_LT(Hunter().Position().z, here.z + 5.2f);
  // Leaning on the fence, he is told where to stand.
  EXPECT_TRUE(std::ranges::any_of(Use<Ui>().VisibleTexts(),
                                  [](const Text* text) { return text->text == "Stand here to open"; }));
  driver->Stick({0, 0});
  Hunter().Owner().SetPosition(here);
  // Away from the spot his bar goes, but the door keeps its progress; the time measured below
  // relies on that.
  driver->Play(2);
  EXPECT_FALSE(Hunter().ChestBar->IsRunning());
  const float progress = door.progressTrigger;
  ASSERT_GT(progress, 0.3f);

  Hunter().Owner().SetPosition(door.ProgressZone->Position());
  driver->Play(0.2f);
  Photograph("door-filling");
  EXPECT_TRUE(Hunter().ChestBar->IsRunning());
  // The 0.2 s already played counts too. If the door took 1 s and 0.4 s had been filled, 0.6 s
  // would be left.
  EXPECT_NEAR(0.2f + SecondsUntil([&] { return door.IsFilled(); }), door.timeOpenDoor - progress, 0.05);
  WalkNorthUntil([&] { return Hunter().Position().z > here.z + 8; });
}

TEST_F(Fight, AChestOpensOnceAsItIsOrDoubled) {
  Data::MainData record = Veteran();
  // Enough for one opening by gems at 30, which leaves 29, and one short of a second.
  record.currencies = {{.amount = 59}};
  Begin(record);
  const CS_PopupRewardChest& popup = *Screens().CS_PopupRewardChest;
  const auto essencesAfter = [&](const Button& button, int taps) {
    const float before = CurrencyManager::instance->essencesPerSection;
    for (int i = 0; i < taps; ++i) driver->Tap(button.Owner());
    driver->Play(10);
    // Takes the added fifth off again, to compare with the chest's contents: 60 credited means 50
    // from the chest.
    return std::lround((CurrencyManager::instance->essencesPerSection - before) / 1.2f);
  };

  const int contents = FillChest().items.front().number;
  driver->Play(0.1f);
  EXPECT_EQ(essencesAfter(*popup.btnClose, 2), contents) << "closed while it was still opening";

  FillChest();
  driver->Play(0.5f);
  Photograph("chest-popup");
  EXPECT_EQ(Time::Scale(), 0);
  // Two quick taps must pay once and reward once.
  EXPECT_EQ(essencesAfter(*popup.btnRewardGem, 2), 2 * contents);
  EXPECT_EQ(CurrencyManager::GetCurrency(Tag::Crystal), 29);

  FillChest();
  driver->Play(0.5f);
  // The 29 left do not cover the price, so the tap gives nothing and the popup stays open for the
  // next button.
  EXPECT_EQ(essencesAfter(*popup.btnRewardGem, 1), 0);
  EXPECT_EQ(essencesAfter(*popup.btnRewardAds, 1), 2 * contents);
  EXPECT_EQ(Activity().rewardChest, 2);
  EXPECT_EQ(popup.txtReward->text, "2/3");
  EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"ChestOpen_1", "ChestOpenGem_1", "ChestOpenAds_1"}));
}

TEST_F(Fight, TheArcherZombieCyclesShedsHisArmourAndStaysDead) {
  Begin();
  auto& boss = dynamic_cast<ArcherZombieBoss&>(*Stage().currentMap->boss);
  boss.Hit(1e6f, false);
  EXPECT_EQ(boss.currentHp, boss.maxHp) << "he cannot be hurt from outside";

  HoldFire();
  // He must live through a whole cycle of the boss's attacks.
  Hunter().SetCurrentHP(1e6f);
  EnterArena();
  driver->Stick({0, -1});
  std::vector<std::string> states;
  std::set<std::string> hurtIn;
  std::map<std::string, float> arrows;  // loosed in each state
  // The fifth state is the first one come round again, so the loop ends after one full cycle, or
  // after 30 s if the boss gets stuck.
  for (int frame = 0; frame < 60 * 30 && states.size() < 5; ++frame) {
    if (states.empty() || states.back() != boss.StateName()) states.push_back(boss.StateName());
    const float before = Hunter().currentHp;
    driver->Step();
    if (Hunter().currentHp < before) hurtIn.insert(states.back());
    for (const Shot* arrow : World::Current().Root().GetAllBelow<Bullet_Enemy>()) {
      // An arrow has time 0 just in the frame in which it is loosed, so it is counted once, under
      // the state that the boss was in before the step.
      if (arrow->time == 0) ++arrows[states.back()];
    }
  }
  EXPECT_THAT(states,
              ElementsAre("Archer_Zombie_Boss_ShortMove", "Archer_Zombie_Boss_Attack1", "Archer_Zombie_Boss_LongMove",
                          "Archer_Zombie_Boss_Attack2", "Archer_Zombie_Boss_ShortMove"));
  EXPECT_THAT(hurtIn, Contains("Archer_Zombie_Boss_Attack1"));
  EXPECT_EQ(arrows["Archer_Zombie_Boss_Attack1"], boss.numberFire * boss.numberProjectile);
  EXPECT_EQ(arrows["Archer_Zombie_Boss_Attack2"], boss.numberFire2) << "the closing clip must not swallow the last";
  EXPECT_GT(Hunter().Position().z, Stage().currentMap->bossZone->minZ - 1) << "the arena is shut";
  EXPECT_EQ(Hud().txtBossName->text, "Archer Zombie");

  // Losing 55 percent of his health costs him three of the six pieces of armour.
  boss.Hit(boss.maxHp * 0.55f, false);
  EXPECT_THAT(boss.armorBreak, ElementsAre(true, true, true, false, false, false));
  driver->Play(1.5f);
  EXPECT_LT(boss.ArmorDrop[0]->Position().y, 1);

  boss.Hit(1e6f, false);
  // The signal that the player has entered the arena must not rouse a dead boss: he has to be in
  // his death state 1.5 s later.
  Observer::Instance->Notify(EventName::PlayerGoIntoBossZone);
  driver->Play(1.5f);
  EXPECT_EQ(boss.StateName(), "Archer_Zombie_Boss_Death");
  EXPECT_GT(CountActive<EssencesCurrency>(), 60U);
}

}  // namespace
