// Where a boss fight draws the hunter and the boss: between the boss's name bar and the lower third of the screen,
// where the thumb and the stick's ring rest.
#include "combat/ui/CS_GameplayPanel.h"
#include "engine/ui/Canvas.h"
#include "support/StageTest.h"

namespace {

constexpr float kInTheSky = 8;  // a golem's fist that is all higher than this is away, to fall on him

// Where those models are drawn, in canvas units.
Region Drawn(const std::vector<const Model*>& models) {
  Region drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Model* model : models) {
    const Bounds box = model->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                       corner & 4 ? box.max.z : box.min.z};
      const Vec2 at(Canvas::FromWorld(point));
      drawn = {glm::min(drawn.min, at), glm::max(drawn.max, at)};
    }
  }
  return drawn;
}

Region Joined(const Region& a, const Region& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

class Arena : public StageTest, public testing::WithParamInterface<std::tuple<int, IVec2>> {
 protected:
  void Fight(int stage, const IVec2& screen) {
    options.size = screen;
    LaunchHome(Veteran());
    EnterStage(stage);
    for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
    Hunter().SetMaxHP(1e6f);
    Hunter().SetCurrentHP(1e6f);
    Stage().currentMap->boss->SetMaxHp(1e6f);
    EnterArena();
    driver->Play(3);  // the camera's turn
  }

  static Region DrawnHunter() {
    std::vector<const Model*> models;
    for (const Model* model : Hunter().Owner().GetAllBelow<Model>()) models.push_back(model);
    return Joined(Drawn(models), Hunter().HealthBar->Owner().Get<Rect>()->WorldBounds());
  }

  // Nothing of the boss that is up in the sky, and nothing while it has left the camera to the hunter alone.
  static std::optional<Region> DrawnBoss() {
    const Boss& boss = *Stage().currentMap->boss;
    const BossZone& arena = Boss::Arena();
    const bool away = boss.Position().z < arena.minZ || boss.Position().z > arena.maxZ;
    if (away || Stage().targetGroup->entries.at(CombatScene_GameManager::kBossCameraSlot).weight <= 0) return {};
    std::vector<const Model*> models;
    for (const Ref<Model>& model : boss.meshRenderer) {
      if (model->IsRunning() && model->WorldBounds().min.y < kInTheSky) models.push_back(model.Get());
    }
    return Drawn(models);
  }
};

// He walks about the arena for half a minute while the boss fights, and both are seen whole in the open middle, at
// every frame that the boss is in the arena and the camera's to frame. A picture at 540 x 960 with him at the near edge
// and the boss at the far one shows the widest view.
TEST_P(Arena, FramesTheHunterAndTheBossBetweenTheBarAndTheThumb) {
  const auto [stage, screen] = GetParam();
  Fight(stage, screen);
  driver->Stick({0, 0.05f});  // the ring, at rest where the thumb finds it
  driver->Step();
  const Region ring = Hunter().joystick->ring->WorldBounds();
  ASSERT_TRUE(Hunter().joystick->IsShown());
  const Vec2 canvas = Canvas::ScreenSize();
  const float bar = Hud().bossNameZone->Get<Rect>()->WorldBounds().min.y;
  const float thumb = std::max(canvas.y / 3, ring.max.y);
  const auto clear = [&](const Region& drawn) {
    return drawn.min.y >= thumb && drawn.max.y <= bar && drawn.min.x >= 0 && drawn.max.x <= canvas.x;
  };

  int bossFrames = 0;
  int late = 0;
  const Vec2 walks[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 0}, {0, 1}, {1, 1}, {0, -1}, {1, -1}, {-1, 1}};
  for (int leg = 0; leg < 30; ++leg) {
    driver->Stick(walks[leg % std::size(walks)]);
    for (int frame = 0; frame < 60; ++frame) {
      driver->Step();
      const Region him = DrawnHunter();
      ASSERT_TRUE(clear(him)) << "the hunter at " << testing::PrintToString(Hunter().Position()) << " is drawn over "
                              << him.min.y << " to " << him.max.y << " of " << canvas.y << ", across " << him.min.x
                              << " to " << him.max.x;
      const std::optional<Region> it = DrawnBoss();
      if (!it) continue;
      ++bossFrames;
      // One that leaps or vanishes to a new place is framed again within two pictures.
      late = clear(*it) ? 0 : late + 1;
      ASSERT_LE(late, 2) << "the boss at " << testing::PrintToString(Stage().currentMap->boss->Position())
                         << " is drawn over " << it->min.y << " to " << it->max.y << " of " << canvas.y << ", across "
                         << it->min.x << " to " << it->max.x;
    }
  }
  driver->Stick({0, 0});
  EXPECT_GT(bossFrames, 300);
  if (screen == IVec2(540, 960)) {
    const BossZone& arena = Boss::Arena();
    Hunter().Owner().SetPosition({0, 0, arena.minZ + 1});
    Stage().currentMap->boss->Owner().SetPosition({0, 0, arena.maxZ - 2});
    driver->Play(0.5f);
    Photograph(fmt::format("arena-{}", stage));
  }
}

INSTANTIATE_TEST_SUITE_P(Every, Arena,
                         testing::Combine(testing::Values(1, 2, 3, 4, 5, 6, 7),
                                          testing::Values(IVec2(540, 960), IVec2(360, 840), IVec2(720, 960),
                                                          IVec2(960, 540))),
                         [](const auto& info) {
                           const IVec2 screen = std::get<1>(info.param);
                           return fmt::format("Stage{}At{}x{}", std::get<0>(info.param), screen.x, screen.y);
                         });

}  // namespace
