// What the camera shows of a stage: the way ahead as it opens, and the hunter whatever stands before him.
#include <map>
#include <set>

#include "combat/ui/DamageText.h"
#include "core/SceneIndex.h"
#include "engine/render/Glow.h"
#include "engine/render/KeepInSight.h"
#include "engine/render/Marker.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"
#include "support/Shown.h"
#include "support/StageTest.h"
#include "support/Stills.h"

namespace {

// The first picture of each stage, on the usual screen and on the tallest.
class Openings : public StageTest, public testing::WithParamInterface<int> {
 protected:
  void Open(int stage, const IVec2& screen) {
    options.size = screen;
    if (stage == CombatScene_GameManager::kTutorialStage) {
      Launch();  // as a new player comes to it
      AwaitScene(kCombatScene);
      ASSERT_TRUE(driver->PlayUntil([] { return Stage().currentMap && Stage().joystickObject->IsActive(); }, 20));
    } else {
      LaunchHome(Veteran());
      EnterStage(stage);
    }
    driver->Play(1);
  }
};

// The hint to move and its stick lie in the bottom quarter of the screen: no bush, rock or tree may stand there.
TEST_P(Openings, ShowTheWayAheadWithNothingTallAcrossTheBottom) {
  constexpr float kTallest = 1;  // grass, reeds and pebbles are lower
  constexpr float kHintsShare = 0.25f;
  for (const IVec2& screen : {IVec2(540, 960), IVec2(360, 840)}) {
    Open(GetParam(), screen);
    const Camera& camera = *Camera::Main();
    for (const Still& still : StillsInView()) {
      const Bounds& box = still.bounds;
      const Vec3 top = camera.WorldToScreen({box.Center().x, box.max.y, box.max.z});  // its highest point on the screen
      const bool acrossTheHints = top.y < kHintsShare * static_cast<float>(screen.y) && top.x > 0 && top.x < screen.x;
      EXPECT_FALSE(acrossTheHints && box.max.y > kTallest) << "on " << screen.x << "x" << screen.y << ", " << box.max.y
                                                           << " high at " << box.Center().x << ", " << box.Center().z;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Every, Openings, testing::Values(1, 2, 3, 4, 5, 6, 7, 999, 1001, 1002));

using Sight = StageTest;

// Faint while the hunter is behind them, and whole again once he has walked on.
TEST_F(Sight, TreesBetweenTheCameraAndTheHunterFade) {
  EnterForest();
  const std::set<const ModelData*> trees = {
      &*LoadAsset<ModelData>("Models/Props/Pine"), &*LoadAsset<ModelData>("Models/Props/PineTall"),
      &*LoadAsset<ModelData>("Models/Props/Broadleaf"), &*LoadAsset<ModelData>("Models/Props/BroadleafAutumn")};
  const auto faintTrees = [&] {
    return std::ranges::count_if(StillsInView(),
                                 [&](const Still& still) { return trees.contains(still.model) && still.alpha < 0.5f; });
  };
  EXPECT_EQ(faintTrees(), 0);
  Hunter().Owner().SetPosition({15, 0, 29});  // in the first side pocket, with the forest to the south
  driver->Play(1);
  EXPECT_GT(faintTrees(), 0);
  driver->Stick({0, 1});
  EXPECT_TRUE(driver->PlayUntil([] { return Hunter().Position().z > 35; }, 3));
  driver->Stick({0, 0});
  driver->Play(1);
  EXPECT_EQ(faintTrees(), 0);
}

// Whatever stands over the hunter, or before him, does not hide him: his own figure is seen through it.
struct Cover {
  int stage;
  std::string_view what;  // "boss", the number of an enemy's kind, or a model
  Vec3 offset;            // from his feet
  std::string_view name;
};

const Cover kCovers[] = {
    {2, "boss", Vec3(0), "inside-the-king-slime"},
    {5, "boss", {0, 0, -2}, "behind-the-golem"},
    {6, "boss", {0, 0, -1.5f}, "behind-the-zombie-king"},
    {1, "12", {0, 0, -1.2f}, "behind-a-brute-goblin"},
    {1, "Models/Props/PineTall", {0, 0, -1.2f}, "behind-a-pine"},  // not marked to fade
    {5, "9", {0, 0, -1.2f}, "behind-a-golem"},
    {5,
     "{Particles: {burst: 40, life: 5, radius: 1.2, speed: 0, size: 1.4, shape: Puff, additive: false, color: "
     "'#4a4450'}}",
     {0, 1, -0.5f},
     "in-smoke"},
};

// Pictures of the hunter with what covers him, and without.
class Seen : public StageTest {
 protected:
  // What the screen shows, with every model, marker, glow, text and spray of particles below each object drawn or not.
  Picture Shoot(const std::vector<std::pair<Object*, bool>>& shown) {
    for (const auto& [object, drawn] : shown) {
      for (Model* model : object->GetAllBelow<Model>()) model->color.a = drawn ? 1 : 0;
      for (Marker* marker : object->GetAllBelow<Marker>()) Show(marker->color, drawn);
      for (Glow* glow : object->GetAllBelow<Glow>()) Show(glow->color, drawn);
      for (Text* text : object->GetAllBelow<Text>()) Show(text->color, drawn);
      for (Particles* particles : object->GetAllBelow<Particles>()) {
        Show(particles->color, drawn);
        if (!particles->endColor) particles->endColor = Color(Vec3(particles->color), 0);
        Show(*particles->endColor, drawn);
      }
    }
    return Use<Renderer>().Capture();
  }

  // Of the pixels where the hunter is seen when he stands alone, the share that shows him much as it did.
  static float ShareSeen(const Picture& covered, const Picture& alone, const Picture& neither) {
    constexpr int kMostChange = 60;  // of 255, in any channel
    const auto differ = [](const Picture& a, const Picture& b, std::size_t at, int by) {
      for (std::size_t channel = at; channel < at + 3; ++channel) {
        if (std::abs(a.pixels[channel] - b.pixels[channel]) > by) return true;
      }
      return false;
    };
    int his = 0;
    int seen = 0;
    for (std::size_t at = 0; at < alone.pixels.size(); at += 4) {
      if (!differ(alone, neither, at, 24)) continue;
      ++his;
      if (!differ(covered, alone, at, kMostChange)) ++seen;
    }
    EXPECT_GT(his, 400) << "the hunter is too small to judge";
    return static_cast<float>(seen) / static_cast<float>(std::max(his, 1));
  }

 private:
  // Clear, or as it was.
  void Show(Color& color, bool drawn) {
    const auto [kept, isNew] = alphas_.try_emplace(&color, color.a);
    color.a = drawn ? kept->second : 0;
  }

  std::map<const Color*, float> alphas_;
};

class InSight : public Seen, public testing::WithParamInterface<Cover> {
 protected:
  // Brings the hunter into the stage and the cover to him, and answers the cover.
  Object& PlaceCover(const Cover& cover) {
    LaunchHome(Veteran());
    EnterStage(cover.stage);
    Hunter().SetMaxHP(1e6f);
    Hunter().SetCurrentHP(1e6f);
    HoldFire();
    if (cover.what == "boss") {
      for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
      Stage().currentMap->boss->SetMaxHp(1e6f);
      EnterArena();
      WalkNorthUntil([] { return Hunter().Position().z > Boss::Arena().minZ + 6.5f; });
      driver->Play(1);
      Object& boss = Stage().currentMap->boss->Owner();
      boss.SetPosition(Hunter().Position() + cover.offset);
      return boss;
    }
    BeginEmptyBattle();
    driver->Play(1);
    Object& object = cover.what.starts_with("{")         ? Make(cover.what)
                     : cover.what.starts_with("Models/") ? Make(fmt::format("{{Model: {}}}", cover.what))
                                                         : Summon(std::stoi(std::string(cover.what)), {}).Owner();
    object.SetPosition(Hunter().Position() + cover.offset);
    driver->Step();  // a burst comes out
    return object;
  }
};

TEST_P(InSight, HisFigureShowsThroughWhateverStandsBeforeHim) {
  const Cover& cover = GetParam();
  Object* const covering = &PlaceCover(cover);
  Object* const hunter = &Hunter().Owner();
  Hunter().Owner().Get<Model>()->shadow = 0;  // his blob on the ground is not his figure
  const Picture covered = Shoot({{hunter, true}, {covering, true}});
  const Picture alone = Shoot({{hunter, true}, {covering, false}});
  const Picture neither = Shoot({{hunter, false}, {covering, false}});
  Hunter().Owner().Get<KeepInSight>()->showThrough = false;
  const Picture hidden = Shoot({{hunter, true}, {covering, true}});
  Hunter().Owner().Get<KeepInSight>()->showThrough = true;
  Shoot({{hunter, true}, {covering, true}});
  Photograph(fmt::format("hunter-{}", cover.name));
  EXPECT_GT(ShareSeen(covered, alone, neither), 0.8f);
  EXPECT_LT(ShareSeen(hidden, alone, neither), 0.7f) << "it hides too little of him to judge";
}

INSTANTIATE_TEST_SUITE_P(Every, InSight, testing::ValuesIn(kCovers), [](const testing::TestParamInfo<Cover>& info) {
  std::string name(info.param.name);
  std::erase(name, '-');
  return name;
});

}  // namespace

namespace {

// Where his figure and his bar are drawn, in canvas units.
Region DrawnHunter() {
  const Bounds box = Hunter().Owner().Get<Model>()->WorldBounds();
  Region drawn = Hunter().HealthBar->Owner().Get<Rect>()->WorldBounds();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec2 at(Canvas::FromWorld(
        {corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y, corner & 4 ? box.max.z : box.min.z}));
    drawn = {glm::min(drawn.min, at), glm::max(drawn.max, at)};
  }
  return drawn;
}

struct Crowd {
  int stage;
  std::string_view name;
};

class InACrowd : public Seen, public testing::WithParamInterface<Crowd> {
 protected:
  void Gather(int stage) {
    if (stage == CombatScene_GameManager::kTutorialStage) {
      Launch();  // as a new player comes to it, to meet its swarm on the way up
      AwaitScene(kCombatScene);
      ASSERT_TRUE(driver->PlayUntil([] { return Stage().currentMap && Stage().joystickObject->IsActive(); }, 20));
      driver->Stick({0, 1});
      ASSERT_TRUE(driver->PlayUntil([] { return Hunter().closestEnemy; }, 20));
      driver->Stick({0, 0.3f});
      return;
    }
    LaunchHome(Veteran());
    EnterStage(stage);
    Hunter().SetMaxHP(1e6f);
    Hunter().SetCurrentHP(1e6f);
    BeginEmptyBattle();
    for (int i = 0; i < 10; ++i) {
      const float turn = static_cast<float>(i) * 0.63f;
      Summon(i % 2 == 0 ? 10 : 9, Vec3(std::sin(turn), 0, std::cos(turn)) * 2.5f);
    }
  }
};

// Enemies press round him, the discs of their blasts lie under him and burst, he fires and is hit, and numbers rise
// all round: at every moment most of his figure is seen, and no number is drawn over him or his bar.
TEST_P(InACrowd, HeIsSeenThroughTheCrowdAndItsNumbers) {
  const Crowd& crowd = GetParam();
  Gather(crowd.stage);
  Hunter().Owner().Get<Model>()->shadow = 0;
  Object* const hunter = &Hunter().Owner();
  int numbers = 0;
  for (int shot = 0; shot < 16; ++shot) {
    for (int frame = 0; frame < 12; ++frame) {
      driver->Step();
      const Region him = DrawnHunter();
      for (const DamageText* number : World::Current().Root().GetAllBelow<DamageText>()) {
        if (number->txtDamage->color.a <= 0.05f) continue;
        ++numbers;
        const Region shared = ShownText(*number->txtDamage).Within(him);
        EXPECT_TRUE(shared.IsEmpty()) << "\"" << number->txtDamage->text << "\" over him at " << shot * 0.2f << " s"
                                      << " by " << shared.Size().x << " x " << shared.Size().y;
      }
    }
    // All that is drawn, but for him and the ground, covers him.
    std::vector<Object*> covers;
    for (const auto& child : World::Current().Root().Children()) {
      if (child.get() != hunter && child->IsActive()) covers.push_back(child.get());
    }
    const auto shoot = [&](bool his, bool theirs) {
      std::vector<std::pair<Object*, bool>> shown{{hunter, his}};
      for (Object* cover : covers) shown.emplace_back(cover, theirs);
      return Shoot(shown);
    };
    const Picture covered = shoot(true, true);
    const Picture alone = shoot(true, false);
    const Picture neither = shoot(false, false);
    shoot(true, true);
    // With the flames and blasts of a crowd behind him, a little more of them shows through him than of one body.
    EXPECT_GT(ShareSeen(covered, alone, neither), 0.75f) << "at " << shot * 0.2f + 0.2f << " s";
    if (shot == 6) Photograph(fmt::format("hunter-in-{}", crowd.name));
  }
  EXPECT_GT(numbers, 200) << "too few hits to judge";
}

INSTANTIATE_TEST_SUITE_P(Every, InACrowd,
                         testing::Values(Crowd{5, "a-crowd-of-golems"},
                                         Crowd{CombatScene_GameManager::kTutorialStage, "the-first-swarm"}),
                         [](const auto& info) {
                           std::string name(info.param.name);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
