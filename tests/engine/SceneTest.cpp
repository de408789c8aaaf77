/*
 * Checks the order of component hooks, scene changes, object handles, transforms, fixed steps,
 * routines and tweens. Probes append each hook they receive to one shared list, which tests empty
 * between phases and compare in exact order. Workers count fixed steps and routine turns, so time
 * is measured by how often something ran. Game time runs at 60 fixed steps a second, which makes
 * half a second exactly 30 steps.
 */
#include "engine/base/Numbers.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all probes and by tween callbacks, and it outlives each test, so the Scene fixture
// clears it before anything is made.
std::vector<std::string> notes;

// Notes its label with each hook. Naming the partner in OnCreate proves the reference is bound by
// then, and lasting asks for the object to be kept when scenes change.
class Probe : public Component {
 public:
  static void Describe(Schema<Probe>& schema) { FIELDS(schema, label, lasting, fails, partner); }

  void OnCreate() override {
    Note(partner ? "create with " + partner->label : "create");
    if (lasting) Owner().KeepAcrossScenes();
  }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    // The test that sets fails gives no partner, so using the null reference throws here and this
    // probe's "frame" is not noted.
    if (fails) partner->Note("unreachable");
    Note("frame");
  }
  void Note(const std::string& what) { notes.push_back(label + " " + what); }

  std::string label;
  bool lasting = false;
  bool fails = false;
  Ref<Probe> partner;
};

// The same hooks as Probe, but registered with order -1, so it comes first however late it is
// created.
class EarlyProbe : public Probe {};

class Worker : public Component {
 public:
  void OnFixedStep() override { ++fixedSteps; }

  // Counts before it waits, so the first count needs no time and each further one needs half a
  // second.
  Routine Count(int steps) {
    for (int i = 0; i < steps; ++i) {
      ++count;
      co_await Seconds(0.5f);
    }
  }

  // Chains two inner routines, then switches its own object off. That ends the routine, so the
  // line after NextFrame must not run; a count of -1 would show that it did.
  Routine CountTwiceThenLeave() {
    co_await Count(1);
    co_await Count(1);
    Owner().SetActive(false);
    co_await NextFrame();
    count = -1;
  }

  int fixedSteps = 0;
  int count = 0;
};

class Scene : public EngineTest {
 protected:
  Scene() {
    notes.clear();
    Register<Probe>();
    Register<EarlyProbe, Probe>(-1);
    Register<Worker>();
  }

  static std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }
  static Worker& MakeWorker() { return *Make("Worker:").Get<Worker>(); }
};

TEST(Space, TurnsAreLeftHandedAndApplyZThenXThenY) {
  EXPECT_THAT(AroundY(90) * kForward, IsNear(kRight, 1e-5f));
  EXPECT_THAT(FromAngles({90, 0, 0}) * kForward, IsNear(-kUp, 1e-5f));
  // Right turns to up about z, then to forward about x, then back to right about y. Another order
  // of turns ends elsewhere.
  EXPECT_THAT(FromAngles({90, 90, 90}) * kRight, IsNear(kRight, 1e-5f));
  EXPECT_THAT(ToAngles(FromAngles({20, 130, -40})), IsNear(Vec3(20, 130, -40), 1e-3f));
  EXPECT_THAT(LookRotation({1, 2, -3}) * kForward, IsNear(Normalized({1, 2, -3}), 1e-5f));
}

TEST(Numbers, RoundHalvesAwayFromZero) {
  // The cases also cover a small negative that rounds to zero and must lose its sign, 0.35f, which
  // is stored slightly below the half yet has to round up, and 1999.96, whose tenths carry into a
  // whole number and drop the ".0".
  const std::tuple<float, std::string, std::string> cases[] = {
      {2.5f, "3", "2.5"}, {-0.5f, "-1", "-0.5"}, {-0.04f, "0", "0"}, {0.35f, "0", "0.4"}, {1999.96f, "2000", "2000"}};
  for (const auto& [number, whole, tenths] : cases) {
    EXPECT_EQ(FormatWhole(number), whole);
    EXPECT_EQ(FormatTenths(number), tenths);
  }
  EXPECT_EQ(FormatShortest(0.1f), "0.1");
}

TEST_F(Scene, HooksRunByRegisteredOrderThenCreationWithReferencesBound) {
  Object& root = Make(R"(
Probe: {label: a, partner: Hidden}
children: {Early: {EarlyProbe: {label: b}}, Hidden: {active: false, Probe: {label: c}}})");
  // The partner c is in an inactive object: a can read its label, but c hears no hook of its own
  // until it becomes active.
  EXPECT_THAT(TakeNotes(), ElementsAre("b create", "a create with c", "b enable", "a enable"));
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("b first", "a first", "b frame", "a frame"));

  root.SetActive(false);
  // Active by itself but below an inactive root, Hidden must still hear nothing.
  root.Find("Hidden")->SetActive(true);
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("b disable", "a disable"));
  // Only c is new here, so it alone gets create and first; creation comes before any enable.
  root.SetActive(true);
  Step();
  EXPECT_THAT(TakeNotes(),
              ElementsAre("c create", "b enable", "a enable", "c enable", "c first", "b frame", "a frame", "c frame"));
}

TEST_F(Scene, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  Make("children: {Bad: {Probe: {fails: true}}, Good: {Probe: {label: good}}}");
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test (copy)/Bad (Probe)")));
  EXPECT_EQ(notes.back(), "good frame");
}

TEST_F(Scene, AHandleGoesNullAtTheEndOfTheFrameAndStaysNullWhenItsSlotIsReused) {
  // The handle holds until the frame ends, even after Destroy. During that last step the probe
  // hears disable but no frame. A new probe made afterwards may take the freed place, and the old
  // handle must not turn to it.
  const Ref<Probe> probe = Make("Probe: {label: a}").Get<Probe>();
  probe->Owner().Destroy();
  EXPECT_TRUE(probe);
  TakeNotes();
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("a disable"));
  Make("Probe:");
  EXPECT_FALSE(probe);
}

TEST_F(Scene, AChangeWaitsToBeAllowedKeepsLastingObjectsAndCallsNoDisable) {
  WriteAsset("Project.yaml", "scenes: [A, B, Broken]");
  WriteAsset("A.yaml", "children: {Stays: {Probe: {label: stays, lasting: true}}, Goes: {Probe: {label: goes}}}");
  WriteAsset("B.yaml", "children: {New: {Probe: {label: new}}}");
  WriteAsset("Broken.yaml", "children: {Odd: {Nonsense: }}");
  Scenes::Open(0);
  // Loading is held back until Allow, however many frames pass, and game time at 0 must not
  // matter.
  const auto loading = Scenes::LoadHeldBack(1);
  Time::SetScale(0);
  Step(3);
  EXPECT_FALSE(loading->IsDone());

  TakeNotes();
  loading->Allow();
  Step();
  // The old scene finishes its frame before the new one is created, and "goes" leaves without a
  // disable. The two objects left under the root are Stays and New.
  EXPECT_THAT(TakeNotes(), ElementsAre("stays frame", "goes frame", "new create", "new enable"));
  EXPECT_EQ(World::Current().Root().Children().size(), 2U);
  EXPECT_EQ(Time::Scale(), 1);

  // A scene that fails to read is reported with file and line, and scene 1 stays active.
  Scenes::Load(2);
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("Broken.yaml:1: unknown component Nonsense"));
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

TEST_F(Scene, ReparentingKeepsThePlaceInTheWorld) {
  Object& root = Make("{position: [1, 0, 0], rotation: 90, scale: 2, children: {Arm: {position: [0, 0, 1]}}}");
  Object& arm = root.Child(0);
  arm.SetParent(nullptr);
  root.SetPosition(Vec3(50));
  // The arm's offset of 1 along z doubles with the scale and turns toward +x, so it stood at 1 + 2
  // = 3. Moving the old parent afterwards must not carry it along.
  EXPECT_THAT(arm.Position(), IsNear(Vec3(3, 0, 0), 1e-5f));
  EXPECT_THAT(arm.WorldScale(), IsNear(Vec3(2), 1e-5f));
  EXPECT_THAT(arm.Forward(), IsNear(kRight, 1e-5f));
}

TEST_F(Scene, FixedStepsFollowScaledTimeAndALongFrameIsCapped) {
  const Worker& worker = MakeWorker();
  Step(600);
  EXPECT_EQ(worker.fixedSteps, 600);
  // A frame of 5 seconds would need 300 fixed steps but gets 6, so one long frame counts as no
  // more than 0.1 seconds.
  Step(1, 5);
  EXPECT_EQ(worker.fixedSteps, 606);
  Time::SetScale(0);
  Step(10);
  EXPECT_EQ(worker.fixedSteps, 606);
}

TEST_F(Scene, RoutinesWaitOnScaledTimeAndEndWithDeactivation) {
  Worker& worker = MakeWorker();
  worker.Start(worker.Count(100));
  Step(29);
  EXPECT_EQ(worker.count, 1);
  Time::SetScale(0);
  // Sixty frames pass with game time stopped, and the wait must not advance; the one step after
  // that is the 30th and ends it.
  Step(60);
  Time::SetScale(1);
  Step();
  EXPECT_EQ(worker.count, 2);

  // Switching off ends the routine for good, and switching on does not resume it. Otherwise two
  // more seconds would raise the count, and the stopped timer would set it to -1.
  worker.Owner().SetActive(false);
  worker.Owner().SetActive(true);
  worker.After(0.1f, [&] { worker.count = -1; }).Stop();
  Play(2);
  EXPECT_EQ(worker.count, 2);

  worker.Start(worker.CountTwiceThenLeave());
  Play(2);
  EXPECT_EQ(worker.count, 4);
  EXPECT_FALSE(worker.Owner().IsActive());
}

TEST_F(Scene, ATweenOutlastsDeactivationEndsExactlyAndDiesSilentlyWithItsOwner) {
  Worker& worker = MakeWorker();
  float value = 0;
  // Near a million, floats are 0.0625 apart, so reaching 0.1 by adding the full difference to the
  // start would miss it. The last step must give the target itself.
  tween::Number(&worker, 1e6f, 0.1f, 0.5f, [&](float v) { value = v; }).With(Ease::OutBack).Then([&] {
    notes.emplace_back("done");
  });
  worker.Owner().SetActive(false);
  Step(29);
  EXPECT_THAT(notes, IsEmpty());
  Step();
  EXPECT_EQ(value, 0.1f);
  EXPECT_THAT(TakeNotes(), ElementsAre("done"));

  Object& other = Make("{}");
  tween::Move(&worker, other, Vec3(10, 0, 0), 1).Then([] { notes.emplace_back("moved"); });
  // The owner, not the object being moved, decides the tween's life: other stops where it is and
  // Then is not called.
  worker.Owner().Destroy();
  Play(2);
  EXPECT_LT(other.Position().x, 1);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Scene, TweensDelayLoopAndRunUnscaledWhenAsked) {
  Worker& worker = MakeWorker();
  Object& object = worker.Owner();
  Time::SetScale(0);
  tween::Scale(&worker, object, 3, 1).Forever(Tween::Loop::BackAndForth).Unscaled();
  tween::Jump(&worker, object, Vec3(4, 0, 0), 2, 1).Delay(1);
  Play(1.5f);
  // Unscaled, it runs while game time stands still: 1 to 3 in one second, then halfway back at
  // 1.5.
  EXPECT_NEAR(object.LocalScale().x, 2, 1e-3);

  Time::SetScale(1);
  // The jump still waits out its delay, so it must take its start from here: halfway between 2 and
  // 4 is x = 3, at the full height of 2.
  object.SetPosition({2, 0, 0});
  Play(1.5f);
  EXPECT_THAT(object.Position(), IsNear(Vec3(3, 2, 0), 1e-3f));
  // Cancelling leaves the object in mid-jump instead of sending it on to the end.
  tween::CancelAll(object);
  Play(1);
  EXPECT_THAT(object.Position(), IsNear(Vec3(3, 2, 0), 1e-3f));
}

}  // namespace
}  // namespace engine
