// Prints the game's speed figures beside their targets. Run it on a quiet machine.

#include <chrono>

#include "combat/pickups/Currency.h"
#include "combat/player/PlayerCombat.h"
#include "combat/shots/Bullet_Enemy.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kMeasuredFrames = 1800;
constexpr int kPictures = 60;

void Print(std::string_view what, double figure, std::string_view unit, std::string_view target = "") {
  fmt::print("{:<58}{:>10.2f} {:<4}{}\n", what, figure, unit, target.empty() ? "" : fmt::format("  target {}", target));
}

// A game in a folder of its own, past its tutorial.
class Session {
 public:
  Session() : driver({.game = {.dataFolder = folder_.Path()}}, journal_) {
    Activity().finishPrologue = Activity().finishTutorial = 1;
    Record().tasks.assign(11, {.isDone = true});
    Record().Save();
  }

  ~Session() {
    for (const std::string& error : journal_.TakeErrors()) fmt::print("error: {}\n", error);
  }

  void AwaitScene(int index) {
    driver.PlayUntil([index] { return Scenes::ActiveIndex() == index; }, 20);
    driver.Step();
  }

  void EnterForest() {
    AwaitScene(1);
    driver.Stage(1);
    driver.PlayUntil([] { return Stage().currentMap && Stage().joystickObject->IsActive(); }, 20);
    driver.Play(1);
  }

 private:
  TemporaryFolder folder_;
  Journal journal_;

 public:
  Driver driver;
};

// The hunter circles in a clearing with 60 enemies after him, 100 shots in the air and 200 pick-ups about, times
// `crowd`.
class BusyScene {
 public:
  BusyScene(Session& session, int crowd) : driver_(session.driver), crowd_(crowd) {
    session.EnterForest();
    for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
    Stage().SetLightDuration(1e4f);
    Hunter().Owner().SetPosition({-3, 0, 80});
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
      TopUp();
      driver_.Step();
    }
  }

 private:
  template <class T>
  int Missing(int wanted) const {
    const auto isOne = [](const auto& object) { return object->IsActive() && object->template Get<T>(); };
    return wanted * crowd_ - static_cast<int>(std::ranges::count_if(World::Current().Root().Children(), isOne));
  }

  void TopUp() const {
    Driver::Spawn(Missing<Currency>(200), "Prefabs/Currency/Essences");
    for (int i = Missing<Bullet_Enemy>(100); i > 0; --i) {
      const Vec3 origin = Hunter().Position() + Flat(Random::InsideSphere(9)) + kUp;
      Volley{"Prefabs/Bullets/ArcherGoblin_Arrow", origin, kForward, 10, 1}.Fire(Random::Range(0.0f, 360.0f));
    }
  }

  Driver& driver_;
  int crowd_;
};

double MeasureBusyLogic(int crowd) {
  Session session;
  BusyScene(session, crowd).Play(kMeasuredFrames);
  const DriverStats stats = session.driver.TakeStats();
  if (crowd == 1) {
    Print("busy scene: logic, mean", stats.logicMeanMs, "ms", "1");
    Print("busy scene: logic, 99th percentile", stats.logicP99Ms, "ms", "2");
    Print("busy scene: objects created once the pools are warm", static_cast<double>(stats.objectsCreated), "", "0");
    Print("busy scene: resident, not drawing", stats.residentMb, "MB", "100");
  }
  return stats.logicMeanMs;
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
  Print("busy scene: frames a second at 540 x 960", 1000 * kPictures / totalMs, "", "30 or more");
  Print("busy scene: resident, drawing", worst.residentMb, "MB", "300");
}

void MeasureSceneChanges() {
  Session session;
  session.EnterForest();
  Hunter().BackToHome();
  session.AwaitScene(1);
  Print("longest frame from the loader to a stage and home", session.driver.TakeStats().logicMaxMs, "ms", "100");
}

}  // namespace

int main() {
  const double single = MeasureBusyLogic(1);
  Print("four times the crowd costs", MeasureBusyLogic(4) / single, "x", "5");
  MeasureSceneChanges();
  MeasureBusyDrawing();
}
