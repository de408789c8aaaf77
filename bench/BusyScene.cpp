/*
 * Measures a crowded fight in stage 1: its logic time, drawing time and memory, each printed
 * beside a target. The scene's constructor enters the stage, swaps the enemies for its own and
 * plays a warm-up, then drops the statistics gathered so far, so what is taken later starts from a
 * running fight. Both measurements build on that scene: one only steps the game, the other draws
 * after each step.
 */
#include "Figures.h"
#include "Session.h"
#include "combat/pickups/Currency.h"
#include "combat/player/PlayerCombat.h"
#include "combat/shots/Bullet_Enemy.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/World.h"

namespace bench {

namespace {

constexpr int kMeasuredFrames = 1800;
constexpr int kPictures = 200;

// The hunter circles in a clearing with 60 enemies after him, 100 shots in the air and 200 pick-ups about, times
// `crowd`.
class BusyScene {
 public:
  BusyScene(Session& session, int crowd) : driver_(session.driver), crowd_(crowd) {
    session.AwaitHome();
    session.EnterStage(1);
    // The stage's list is exchanged for an empty one first, so the loop walks a list of its own
    // whatever Destroy does to the stage's.
    for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
    Stage().SetLightDuration(1e4f);
    Hunter().Owner().SetPosition({-3, 0, 80});
    // With this much health on both sides nobody should die, which keeps the crowd the same size
    // for the whole run.
    Hunter().SetCurrentHP(1e9f);
    Driver::Spawn(60 * crowd, "Prefabs/Enemies/Enemy1");
    for (const Ref<Enemy>& enemy : Stage().enemies) {
      enemy->SetMaxHp(1e9f);
      enemy->player = &Hunter().Owner();
    }
    Play(kMeasuredFrames / 2);
    driver_.TakeStats();
  }

  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      const Vec3 way = AroundY(static_cast<float>(Time::Now()) * 70) * kForward;
      driver_.Stick({way.x, way.z});
      // Before the step, so that each frame starts with the numbers wanted.
      TopUp();
      driver_.Step();
    }
  }

 private:
  // Counts only active direct children of the root. With a crowd of 4, 200 wanted and 750 present
  // it gives 800 - 750 = 50; it is negative when more are present than wanted.
  template <class T>
  int Missing(int wanted) const {
    const auto isOne = [](const auto& object) { return object->IsActive() && object->template Get<T>(); };
    return wanted * crowd_ - static_cast<int>(std::ranges::count_if(World::Current().Root().Children(), isOne));
  }

  void TopUp() const {
    Driver::Spawn(Missing<Currency>(200), "Prefabs/Currency/Essences");
    // The count is taken once, before the first shot, and a negative one fires nothing.
    for (int i = Missing<Bullet_Enemy>(100); i > 0; --i) {
      const Vec3 origin = Hunter().Position() + Flat(Random::InsideSphere(9)) + kUp;
      Volley{"Prefabs/Bullets/ArcherGoblin_Arrow", origin, kForward, 10, 1}.Fire(Random::Range(0.0f, 360.0f));
    }
  }

  Driver& driver_;
  int crowd_;
};

DriverStats PlayBusyScene(int crowd) {
  Session session;
  BusyScene(session, crowd).Play(kMeasuredFrames);
  return session.driver.TakeStats();
}

}  // namespace

void MeasureBusyLogic() {
  // One run can be a tenth faster or slower than the next, so the runs of each size alternate, and the middle ones
  // of each size are compared.
  constexpr int kRounds = 3;
  std::vector<DriverStats> single;
  std::vector<DriverStats> fourfold;
  for (int round = 0; round < kRounds; ++round) {
    single.push_back(PlayBusyScene(1));
    fourfold.push_back(PlayBusyScene(4));
  }
  const auto middle = [](std::vector<DriverStats>& runs) {
    // Of three runs, index 1 is the median by mean logic time. The whole run is returned, so its
    // 99th percentile belongs to the same run as its mean.
    std::ranges::nth_element(runs, runs.begin() + kRounds / 2, {}, &DriverStats::logicMeanMs);
    return runs[kRounds / 2];
  };
  // Read before middle() reorders the runs, while index 0 is still the first one played.
  const double firstResidentMb = single[0].residentMb;  // the later runs follow larger crowds
  const double mostCreated =
      static_cast<double>(std::ranges::max(single, {}, &DriverStats::objectsCreated).objectsCreated);
  const DriverStats stats = middle(single);
  Print("busy scene: logic, mean", stats.logicMeanMs, "ms", "1");
  Print("busy scene: logic, 99th percentile", stats.logicP99Ms, "ms", "2");
  Print("busy scene: objects created once the pools are warm", mostCreated, "", "0");
  Print("busy scene: resident, not drawing", firstResidentMb, "MB", "100");
  Print("four times the crowd costs", middle(fourfold).logicMeanMs / stats.logicMeanMs, "x", "5");
}

void MeasureBusyDrawing() {
  Session session;
  BusyScene scene(session, 1);
  session.driver.Draw();
  DriverStats worst;
  double totalMs = 0;
  for (int i = 0; i < kPictures; ++i) {
    scene.Play(1);
    session.driver.Draw();
    const DriverStats stats = session.driver.TakeStats();
    totalMs += stats.drawMs + stats.logicMeanMs;
    worst.drawCalls = std::max(worst.drawCalls, stats.drawCalls);
    worst.triangles = std::max(worst.triangles, stats.triangles);
    worst.residentMb = stats.residentMb;
  }
  Print("busy scene: draw calls", worst.drawCalls, "", "150");
  Print("busy scene: triangles", worst.triangles, "", "50000");
  // Each picture adds one step and one drawing: 200 pictures in 2000 ms would give 1000 * 200 /
  // 2000 = 100 frames a second.
  Print("busy scene: frames a second at 540 x 960", 1000 * kPictures / totalMs, "", "30 or more");
  Print("busy scene: resident, drawing", worst.residentMb, "MB", "300");
}

}  // namespace bench
