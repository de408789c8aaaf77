/*
 * Puts agents on one stage and checks where they are after simulated time. The stage is made with
 * its surfaces switched off, so there is no mesh until BuildSurfaces activates them and lets time
 * pass; before that a test can see how agents and samples behave without one. Obstacles, volumes
 * and the outline then limit where the agents can go.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// A corridor 20 wide, with a wall across most of it at z = 20 and an arena beyond z = 80.
constexpr std::string_view kStage = R"(
children:
  Ground: {layer: Ground, position: [0, -1, 50], BoxCollider: [70, 2, 140]}
  Outline: {layer: Env, WallCollider: {points: [[-10, 0], [-10, 100], [10, 100], [14, 10], [10, 0]], closed: true}}
  Wall: {layer: Env, position: [-3, 1, 20], BoxCollider: [16, 2, 0.1]}
  Door: {layer: Env, position: [0, 1, 70], BoxCollider: [30, 2, 0.2], NavObstacle: {size: [30, 2, 0.2]}}
  Arena: {position: [0, 0, 90], NavVolume: {size: [30, 4, 20], notWalkableFor: [Enemy]}}
  Surfaces:
    active: false
    children:
      Enemy: {NavSurface: {agentType: Enemy, layers: [Ground, Env], outline: /Outline}}
      Boss: {NavSurface: {agentType: Boss, layers: [Ground, Env], outline: /Outline}}
)";

class NavigationTest : public EngineTest {
 protected:
  void BuildSurfaces() {
    stage.Find("Surfaces")->SetActive(true);
    Play(0.25f);
  }

  static NavAgent& PutAgent(const Vec3& at, float speed = 6) {
    Object& object = Make("{NavAgent: {}, NavObstacle: {enabled: false}}");
    object.SetPosition(at);
    object.Get<NavAgent>()->speed = speed;
    return *object.Get<NavAgent>();
  }

  Object& stage = Make(kStage);
};

TEST_F(NavigationTest, AnAgentJoinsWhenItCanAndWalksRoundAWall) {
  NavAgent& agent = PutAgent({-5, 3, 15});
  agent.SetDestination({0, 0, 5});
  Step();
  EXPECT_FALSE(agent.IsOnMesh());
  BuildSurfaces();
  // The destination asked for before there was a mesh isn't kept: the agent drops to the ground
  // but stays at x = -5, z = 15.
  EXPECT_THAT(agent.Position(), IsNear(Vec3(-5, 0, 15), 0.001f));

  agent.SetDestination({-5, 0, 25});
  EXPECT_TRUE(agent.IsPathPending());
  Step();
  // The Wall spans x from -11 to 5, so the way leads through the gap on the right, about 12 there
  // and 12 back.
  EXPECT_NEAR(agent.RemainingDistance(), 25, 2);
  agent.stoppingDistance = 1;
  Play(5);
  EXPECT_NEAR(glm::distance(agent.Position(), Vec3(-5, 0, 25)), 1, 0.02f);
  EXPECT_LT(agent.Owner().Forward().x, -0.8f);
}

TEST_F(NavigationTest, SamplesKeepInsideTheOutlineAndOutOfVolumes) {
  EXPECT_FALSE(Navigation::Sample({0, 0, 10}, 5));
  BuildSurfaces();
  EXPECT_THAT(Navigation::Sample({0, 3, 10}, 5).value(), IsNear(Vec3(0, 0, 10), 0.001f));
  // At z = 75 the slanted side runs near x = 11.1, so this point is outside and has to be brought
  // back in.
  EXPECT_LT(Navigation::Sample({13.9f, 0, 75}, 10).value().x, 10.5f);
  EXPECT_FALSE(Navigation::Sample({-20, 0, 50}, 5));
  EXPECT_FALSE(Navigation::Sample({0, 0, 90}, 5, AgentType::Named("Enemy")));
  EXPECT_TRUE(Navigation::Sample({0, 0, 90}, 5, AgentType::Named("Boss")));
}

TEST_F(NavigationTest, AFastAgentWaitsAtADoorUntilItOpens) {
  BuildSurfaces();
  NavAgent& agent = PutAgent({-5, 0, 10}, 60);
  agent.acceleration = 1000;
  agent.SetDestination({3, 0, 75});
  // At 60 units a second a step covers up to 6, far more than the door's depth of 0.2, so checking
  // only where steps end would let the agent through. It must stop 0.5 before the face at 69.9.
  Step(40, 0.1f);
  EXPECT_NEAR(agent.Position().z, 69.4f, 0.05f);
  EXPECT_EQ(agent.RemainingDistance(), 0);
  stage.Find("Door")->SetActive(false);
  // No new destination is given; the old one is taken up again.
  Step(3, 0.1f);
  EXPECT_THAT(agent.Position(), IsNear(Vec3(3, 0, 75), 0.02f));
}

TEST_F(NavigationTest, ARowOfStandingEnemiesIsWalkedAround) {
  BuildSurfaces();
  for (const float x : {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}) Make("NavObstacle: {}").SetPosition({x, 0, 40});
  NavAgent& agent = PutAgent({0.5f, 0, 35});
  agent.SetDestination({0.5f, 0, 45});
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    // The agent's centre must be clear of the row's ends at 2.4 or of its line at z = 40, so
    // slipping between two enemies fails.
    ASSERT_TRUE(std::abs(agent.Position().x) > 2.9f || std::abs(agent.Position().z - 40) > 0.95f);
  }
  EXPECT_THAT(agent.Position(), IsNear(Vec3(0.5f, 0, 45), 0.02f));
}

TEST_F(NavigationTest, AnAgentRespectsBeingMovedStoppedAndSwitchedOff) {
  BuildSurfaces();
  NavAgent& agent = PutAgent({0, 0, 5});
  agent.SetDestination({0, 0, 60});
  Play(0.5f);
  agent.Owner().SetPosition({5, 2, 50});
  Step();
  EXPECT_EQ(agent.Position(), Vec3(5, 2, 50));
  agent.stopped = true;
  Play(0.5f);
  EXPECT_THAT(agent.Position(), IsNear(Vec3(5, 0, 50), 0.001f));
  // From (5, 50) to (0, 60) is sqrt(25 + 100) = 11.18: the path was worked out again from where
  // the agent was put.
  EXPECT_NEAR(agent.RemainingDistance(), 11.18f, 0.1f);

  agent.stopped = false;
  agent.SetEnabled(false);
  // Switching off drops the destination, so the agent stays even though stopped is false.
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.IsOnMesh());
  Play(0.5f);
  EXPECT_THAT(agent.Position(), IsNear(Vec3(5, 0, 50), 0.001f));
}

TEST_F(NavigationTest, ACrowdSurroundsItsPreyWithoutPilingUp) {
  BuildSurfaces();
  Object& prey = Make("{layer: Player, position: [0, 0, 30], Character: {}}");
  std::vector<NavAgent*> crowd;
  // Gives 15 places for 30 agents, two on each, so they also have to push apart.
  for (int i = 0; i < 30; ++i) crowd.push_back(&PutAgent({i % 5, 3, 5 + i / 10}));
  for (int frame = 0; frame < 900; ++frame) {
    // The prey walks 15 units, then stands for 600 frames. The destination is set anew in each
    // frame, which must not hold up the agents.
    if (frame < 300) prey.SetPosition(prey.Position() + kForward * 0.05f);
    for (NavAgent* agent : crowd) agent->SetDestination(prey.Position());
    Step();
  }
  int beyond = 0;
  for (const NavAgent* agent : crowd) {
    EXPECT_THAT(glm::distance(agent->Position(), prey.Position()), testing::AllOf(testing::Gt(0.98f), testing::Lt(6)));
    beyond += agent->Position().z > prey.Position().z ? 1 : 0;
    for (const NavAgent* other : crowd) {
      EXPECT_TRUE(other == agent || glm::distance(agent->Position(), other->Position()) > 0.75f);
    }
  }
  EXPECT_GE(beyond, 5);
}

}  // namespace
}  // namespace engine
