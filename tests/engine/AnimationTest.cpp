/*
 * Runs the animator, clip player, rigs and virtual cameras on content written as YAML, then reads
 * joint poses, recorded words and camera positions after simulated time has passed. The fixture
 * writes a puppet and a controller as assets, and the puppet tests build their object from these
 * through MakePuppet. That call stores the latest puppet, which the lookup helpers read, so it has
 * to come before them. The camera tests build scenes of their own.
 */
#include "engine/animation/AnimationSystem.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Puppet : public Component {
 public:
  static void Describe(Schema<Puppet>& schema) {
    FIELDS(schema, glow);
    METHODS(schema, Say, Vanish);
  }
  void Say(const std::string& word) { said.push_back(word); }
  void Vanish() { Owner().SetActive(false); }

  float glow = 0.25f;
  std::vector<std::string> said;
};

class Animation : public EngineTest {
 protected:
  Animation() {
    Register<Puppet>();
    // At rest the Hand is at world height 1 - 1 - 1 = -1, the value the rig test expects once the
    // rigs let go.
    WriteAsset("Puppet.yaml", R"(
Puppet: {}
children:
  Hips: {position: [0, 1, 0], children: {LegL: {}, LegR: {}, Arm: {children: {Elbow: {position: [0, -1, 0],
         children: {Hand: {position: [0, -1, 0]}}}}}}}
  Goal: {position: [1, 1, 1]}
)");
    WriteAsset("Stride.yaml", "{loop: true, tracks: {LegL: {z: 1}, Arm: {z: 1}}}");
    // The two Death events share the time 0.5 in this order, so Vanish switches the puppet off
    // before Say can record late.
    WriteAsset("Fighter.yaml", R"(
parameters: {Speed: 0, Rate: 1, Hit: trigger, Death: trigger, left: trigger, right: trigger}
states:
  Idle: {to: {Run: Speed > 0.1}}
  Run: {clip: Stride, fade: 0.5, to: {Idle: Speed < 0.1}}
  Hit: {clip: {length: 0.5, events: [[end, Say, recovered]]}, on: Hit, then: Idle, speedBy: Rate}
  Death: {clip: {tracks: {Hips: {y: -1}}, events: [[0.5, Vanish], [0.5, Say, late]]}, on: Death, final: true}
layers:
  Arms:
    Free: {on: Death}
    Left: {clip: {tracks: {Arm: {z: 5}}, events: [[0.1, Say, left]]}, on: left, wait: true, fade: 0}
    Right: {use: Shot, on: right, wait: true, events: [[0.1, Say, right]]}
)");
    WriteAsset("Shot.yaml", "{clip: {length: 1}}");
  }

  // The fields are spliced into a braced YAML mapping, so they must be in flow style. A second
  // call points Joint and Said at the new puppet.
  Object& MakePuppet(std::string_view fields) {
    puppet = &Make(fmt::format("{{use: Puppet, {}}}", fields));
    return *puppet;
  }
  Animator& MakeFighter() { return *MakePuppet("Animator: Fighter").Get<Animator>(); }
  Object& Joint(const std::string& name) const { return *puppet->Find("//" + name); }
  std::vector<std::string>& Said() const { return puppet->Get<Puppet>()->said; }

  Object* puppet = nullptr;
};

TEST_F(Animation, TracksAreRelativeToRestAndCanBeMirroredAndShifted) {
  MakePuppet(R"(ClipPlayer: {clip: {length: 1, loop: true, tracks: {
    Hips: {y: [0, 0.5], scale: 2}, LegL: {rx: [30, -30], rz: 10}, LegR: {mirror: LegL, phase: 0.5}, "Tail?": {y: 1},
    Hand: {active: [[0, true], [0.4, false]]}, .: {Puppet.glow: [[0, 0], [end, 1, Linear]]}}}})");
  Play(0.25f);
  EXPECT_NEAR(Joint("Hips").LocalPosition().y, 1.25f, 0.001f);
  EXPECT_TRUE(Joint("Hand").IsActive());
  // This brings the clip to 1.5 s, halfway through its second pass. Position is added to rest, 1 +
  // 0.5 = 1.5, while glow is replaced: adding to its default 0.25 would give 0.75.
  Play(1.25f);
  EXPECT_THAT(Joint("Hips").LocalPosition(), IsNear(Vec3(0, 1.5f, 0), 0.001f));
  EXPECT_EQ(Joint("Hips").LocalScale(), Vec3(2));
  EXPECT_THAT(Joint("LegL").Rotation() * Vec3(1), IsNear(FromAngles({-30, 0, 10}) * Vec3(1), 0.001f));
  EXPECT_THAT(Joint("LegR").Rotation() * Vec3(1), IsNear(FromAngles({30, 0, -10}) * Vec3(1), 0.001f));
  EXPECT_FALSE(Joint("Hand").IsActive());
  EXPECT_NEAR(puppet->Get<Puppet>()->glow, 0.5f, 0.001f);
}

TEST_F(Animation, EventsComeOncePerPassHoweverLongTheFrame) {
  MakePuppet("ClipPlayer: {clip: {length: 0.04, loop: true, events: [[end, Say, c], [0, Say, a], [0.03, Say, b]]}}");
  // A frame of 0.1 s covers two passes of 0.04 s and half of a third, so a comes a third time but
  // b, at 0.03, does not.
  Step(1, 0.1f);
  EXPECT_THAT(Said(), ElementsAre("a", "b", "c", "a", "b", "c", "a"));
  MakePuppet("ClipPlayer: {clip: {length: 0.04, events: [[end, Say, c]]}}");
  Step(3, 0.1f);
  EXPECT_THAT(Said(), ElementsAre("c"));
}

TEST_F(Animation, FaultsInContentNameTheirPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"{clip: {tracks: {Wing: {y: 1}}}}", "has no joint Wing"},
      {"{clip: {tracks: {Hips: {Puppet.glow: 1}}}}", "has no Puppet"},
      {"{clip: {tracks: {.: {Puppet.shine: 1}}}}", "not a field"},
      {"{clip: {tracks: {Hips: {y: [[0.5, 1], [0.2, 0]]}}}}", "in order"},
      {"{clip: {events: [[0, Sing]]}}", "a method Sing"},
      {"{clip: {events: [[2, Vanish]]}}", "outside the clip"},
      {"{on: Jump}", "no parameter Jump"},
      {"{then: Sleep}", "no state Sleep"},
  };
  for (const auto& [state, message] : cases) {
    EXPECT_THAT([&] { MakePuppet("Animator: {controller: {states: {Idle: " + state + "}}}"); },
                ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Test.yaml:1"), HasSubstr(message))));
  }
}

TEST_F(Animation, StatesFadeLayersOverrideAndUnkeyedJointsReturnToRest) {
  Animator& animator = MakeFighter();
  animator.SetFloat("Speed", 1);
  animator.SetFloat("Unknown", 1);
  Play(0.25f);
  EXPECT_TRUE(animator.IsPlaying("Stride"));
  EXPECT_NEAR(Joint("LegL").LocalPosition().z, 0.5f, 0.001f);
  animator.SetTrigger("left");
  Play(0.5f);
  EXPECT_EQ(Joint("LegL").LocalPosition().z, 1);
  EXPECT_EQ(Joint("Arm").LocalPosition().z, 5);

  // Joint searches from the puppet, so the reference is taken before the arm is detached. After
  // that the animator must leave the arm alone, though it has moved it before.
  Object& arm = Joint("Arm");
  arm.SetParent(nullptr);
  arm.SetPosition(Vec3(7));
  animator.SetFloat("Speed", 0);
  Play(0.5f);
  EXPECT_EQ(Joint("LegL").LocalPosition().z, 0);
  EXPECT_EQ(arm.Position(), Vec3(7));
}

TEST_F(Animation, TriggersAndPlayRepeatedEveryFrameStarveNoEvent) {
  Animator& animator = MakeFighter();
  // Twenty frames last a third of a second, enough for three events at 0.1 s but not for the 1 s
  // Shot clip to end. A waiting state thus holds back the next trigger until its event has come,
  // not until its clip is over.
  for (int frame = 0; frame < 20; ++frame) {
    animator.SetTrigger(frame % 2 == 0 ? "left" : "right");
    Step();
  }
  EXPECT_THAT(std::exchange(Said(), {}), ElementsAre("left", "right", "left"));

  Animator& hurt = MakeFighter();
  hurt.SetFloat("Rate", 2);
  // Rate 2 shortens the Hit clip to 0.25 s, so its end is reached twice in 35 frames, about 0.58
  // s. If each trigger restarted the state, the end would not be reached.
  for (int frame = 0; frame < 35; ++frame) {
    hurt.SetTrigger("Hit");
    hurt.Play("Hit");
    Step();
  }
  EXPECT_THAT(Said(), ElementsAre("recovered", "recovered"));
}

TEST_F(Animation, AFinalStateHoldsUntilDeactivationResetsTheController) {
  Animator& animator = MakeFighter();
  animator.SetFloat("Rate", 3);
  animator.SetTrigger("Hit");
  animator.SetTrigger("Death");
  Play(0.4f);
  EXPECT_EQ(animator.StateName(), "Death");
  EXPECT_EQ(Joint("Hips").LocalPosition().y, 0);
  Play(0.2f);
  ASSERT_FALSE(puppet->IsActive());
  puppet->SetActive(true);
  Step();
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_EQ(Joint("Hips").LocalPosition().y, 1);
  EXPECT_EQ(animator.GetFloat("Rate"), 3);
  EXPECT_THAT(Said(), testing::IsEmpty());
}

TEST_F(Animation, RigsReachTheirTargetAndLetGoAgain) {
  // The Goal is sqrt(2) = 1.41 from the Arm, within the 2 units the two bones span, so the Hand
  // can reach it.
  MakePuppet(R"(AimRig: {joint: .//Hips, target: Goal, weight: 1},
                TwoBoneRig: {root: .//Arm, mid: .//Elbow, tip: .//Hand, target: Goal, weight: 1})");
  Play(0.5f);
  EXPECT_THAT(Joint("Hips").Forward(), IsNear(Normalized({1, 0, 1}), 0.001f));
  EXPECT_THAT(Joint("Hand").Position(), IsNear(Vec3(1), 0.01f));
  for (Rig* rig : puppet->GetAllBelow<Rig>()) rig->weight = 0;
  Play(0.5f);
  EXPECT_THAT(Joint("Hand").Position(), IsNear(Vec3(0, -1, 0), 0.001f));
}

TEST_F(Animation, TheBlenderEasesToTheHighestPriorityAndCanBeInterrupted) {
  Object& scene = Make(R"(
children:
  Eye: {Camera: {}, CameraBlender: {defaultBlendTime: 1}}
  Hero: {}
  Still: {position: [10, 0, -5], VirtualCamera: {fieldOfView: 60}}
  Chase: {VirtualCamera: {priority: 1, follow: ../Hero, distance: 5, damping: 1}}
)");
  const Object& eye = *scene.Find("Eye");
  VirtualCamera& still = *scene.Find("Still")->Get<VirtualCamera>();
  Step();
  still.priority = 1;
  Step();
  EXPECT_EQ(eye.Position(), Vec3(0, 0, -5));
  still.priority = 2;
  // Half of the 1 s blend gives 50, midway between Still's 60 and the 40 Chase has by default.
  Play(0.5f);
  EXPECT_NEAR(eye.Get<Camera>()->fieldOfView, 50, 0.01f);
  // The blend back starts from where the eye is, not from Still's place at x = 10, so one step
  // must not make it jump.
  still.priority = 0;
  Step();
  EXPECT_NEAR(eye.Position().x, 5, 0.05f);

  scene.Find("Hero")->SetPosition({0, 0, 3});
  // The goal is z = 3 - 5 = -2. With damping 1 the gap of 3 shrinks to 3 * exp(-1.05) = 1.05,
  // hence -3.05.
  Play(1.05f);
  EXPECT_THAT(eye.Position(), IsNear(Vec3(0, 0, -3.05f), 0.01f));
  scene.Find("Hero")->SetPosition({0, 0, 100});
  Step();
  EXPECT_EQ(eye.Position(), Vec3(0, 0, 95));
}

TEST_F(Animation, ACameraBacksOffJustFarEnoughToShowItsGroup) {
  Object& scene = Make(R"(
children:
  Eye: {Camera: {}, CameraBlender: {}}
  Hero: {position: [-9, 0, 0]}
  Boss: {position: [9, 0, 0]}
  Group: {TargetGroup: {entries: [{target: ../Hero, weight: 2, radius: 0}, {target: ../Boss, radius: 0}]}}
  Duel: {rotation: [50, 0, 0], VirtualCamera: {follow: ../Group, distance: 10, maxBackOff: 100}}
)");
  // The weighted centre is (2 * -9 + 9) / 3 = -3, which puts the Boss 12 to its right and the Hero
  // only 6 to its left. The Boss thus decides the distance, and with radius 0 its centre lands on
  // the screen's right edge.
  Step();
  EXPECT_THAT(scene.Find("Group")->Position(), IsNear(Vec3(-3, 0, 0), 0.001f));
  EXPECT_NEAR(Camera::Main()->WorldToScreen({9, 0, 0}).x, platform.ScreenSize().x, 1);
}

}  // namespace
}  // namespace engine
