/*
 * Checks the event bus, two object pools, the resource cache, the singleton base, the CSV reader,
 * saved data and behaviour trees by what they visibly do. The fixture launches a game and
 * registers two component types of its own; its tests then make objects in the current world and
 * read the results from returned addresses, a shared list of strings or the error journal. The
 * behaviour tree tests need no game: they build nodes directly and count how many children were
 * evaluated.
 */
#include "core/Observer.h"
#include "core/pools/ObjectPooling.h"
#include "core/pools/Pooling.h"
#include "core/pools/ResourcesManager.h"
#include "core/utilities/BehaviourTreeNode.h"
#include "core/utilities/CSV.h"
#include "core/utilities/DataManager.h"
#include "core/utilities/Singleton.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class Ear : public Component {
 public:
  void Hear(int amount) {
    // The check comes before the push, so a refused amount leaves no entry in the list.
    if (amount == refuses) throw std::runtime_error("refused");
    heard->push_back(fmt::format("{} {}", Owner().name, amount));
  }

  // Set by Listen before it subscribes the component; an Ear made in another way must get its list
  // before Hear is called.
  std::vector<std::string>* heard = nullptr;
  // The tests send 1, 2 and 3, so with -1 an Ear accepts them all.
  int refuses = -1;
};

class Keeper : public Halvik::Common::Singleton<Keeper> {};

class Framework : public GameTest {
 protected:
  Framework() {
    Launch();
    Register<Ear>();
    Register<Keeper>();
  }

  // Makes a new object on each call, even for a name used before, and gives it one subscription.
  Ear& Listen(const std::string& name) {
    Ear& ear = World::Current().Create(name).Add<Ear>();
    ear.heard = &heard;
    Observer::Instance->AddObserver(EventName::GetRunes, &ear, &Ear::Hear);
    return ear;
  }

  // Only the name is filled in, so the pools can be tested without any prefab file.
  static Asset<Template> Blank(const std::string& name) {
    return std::make_shared<const Template>(ObjectPlan{.name = name});
  }

  // Shared by all Ears that Listen makes, so the order of entries is the order of calls across
  // subscribers.
  std::vector<std::string> heard;
};

TEST_F(Framework, TheBusCallsEachSubscriptionOnceInOrderUntilOneThrows) {
  Ear& first = Listen("a");
  // An inactive owner is still called, which is why "b 1" is expected.
  Listen("b").Owner().SetActive(false);
  // Repeats a subscription that exists. "a 1" is expected once, and the single removal below is
  // enough to keep "a 3" out.
  Observer::Instance->AddObserver(EventName::GetRunes, &first, &Ear::Hear);
  first.refuses = 2;

  Observer::Instance->Notify(EventName::GetRunes, 1);
  // The first subscriber throws and the exception leaves Notify, so the second is not reached and
  // there is no "b 2".
  EXPECT_THROW(Observer::Instance->Notify(EventName::GetRunes, 2), std::runtime_error);
  Observer::Instance->RemoveObserver(EventName::GetRunes, &first, &Ear::Hear);
  Observer::Instance->Notify(EventName::GetRunes, 3);
  Observer::Instance->Notify(EventName::SpawnMap);
  EXPECT_THAT(heard, ElementsAre("a 1", "b 1", "b 3"));
}

TEST_F(Framework, DeadSubscribersAreNeverCalledAndDoNotPileUp) {
  const std::size_t before = Observer::Instance->SubscriptionCount();
  for (int i = 0; i < 20; ++i) {
    Listen("gone").Owner().Destroy();
    driver->Step();
  }
  // One dead subscription may linger after the last round; twenty that piled up would break the
  // bound.
  EXPECT_LE(Observer::Instance->SubscriptionCount(), before + 1);
  Observer::Instance->Notify(EventName::GetRunes, 1);
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(Framework, TheHomePoolHandsBackTheOldestFirst) {
  Make("Pooling:");
  const Asset<Template> coin = Blank("Coin");
  Object& first = Pooling::Spawn(*coin, kUp);
  Object& second = Pooling::Spawn(*coin, kUp);
  // Returned in the opposite order to spawning, so "oldest" is seen to mean first returned, not
  // first made.
  Pooling::ReturnToPool(second);
  Pooling::ReturnToPool(first);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(&Pooling::Spawn(*coin, kRight), &second);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(second.Position(), kRight);

  // This object did not come from the pool: it is left active and one error is logged.
  Object& stranger = World::Current().Create("Odd");
  Pooling::ReturnToPool(stranger);
  EXPECT_TRUE(stranger.IsActive());
  EXPECT_THAT(journal.TakeErrors(), ElementsAre("Error"));
}

TEST_F(Framework, TheStagePoolReusesWhatIsInactiveUntilItIsCleared) {
  ObjectPooling& pool = *Make("ObjectPooling:").Get<ObjectPooling>();
  const Asset<Template> shot = Blank("Shot");
  Object& first = pool.GetObject(shot);
  // The first object is still active, so a second request has to get another one.
  EXPECT_NE(&pool.GetObject(shot), &first);
  first.SetActive(false);
  EXPECT_EQ(&pool.GetObject(shot), &first);
  // A reused object comes back as it was left, so the caller has to activate it.
  EXPECT_FALSE(first.IsActive());
  pool.ClearPool();
  EXPECT_NE(&pool.GetObject(shot), &first);
}

TEST_F(Framework, TheResourceCacheIsKeyedByPathAlone) {
  ResourcesManager& cache = *Make("ResourcesManager:").Get<ResourcesManager>();
  EXPECT_EQ(cache.Load<Template>("Prefabs/Nothing"), nullptr);
  EXPECT_NE(cache.Load<Template>("Scenes/Loader"), nullptr);
  // The line above cached this path as a Template. The type is no part of the key, so the same
  // entry is found and the cast to Ear throws.
  EXPECT_THROW(cache.Load<Ear>("Scenes/Loader"), std::bad_any_cast);
}

TEST_F(Framework, SmallUtilities) {
  Object& first = Make("Keeper:");
  // Held by Ref because the second Keeper does not survive the next step, and a Ref can be tested
  // afterwards.
  const Ref<Object> second = &Make("Keeper:");
  driver->Step();
  EXPECT_EQ(&Keeper::Instance()->Owner(), &first);
  EXPECT_FALSE(second);
  // Asked for once it is gone, it says so in its own words, which are kept, and looks again.
  first.Destroy();
  driver->Step();
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_THAT(journal.TakeErrors(), ElementsAre("==> Singleton doesnt exist!!! <=="));

  CSV& table = *Make("CSV:").Get<CSV>();
  table.ReadCSV();
  EXPECT_THAT(table.listConversationData, ElementsAre("Question,Answer", ""));

  Halvik::Common::DataManager::SaveData(Halvik::Common::SaveKey::StatData, "kept");
  EXPECT_EQ(Preferences::GetString("StatData"), "kept");
}

using enum BehaviourTreeNodeState;

struct Leaf : BehaviourTreeNode {
  Leaf(BehaviourTreeNodeState fixed, int& counter) : result(fixed), evaluations(counter) {}
  BehaviourTreeNodeState Evaluate() override {
    ++evaluations;
    return result;
  }

  BehaviourTreeNodeState result;
  // Refers to one counter for all leaves of a tree, so it must outlive them.
  int& evaluations;
};

template <class Node>
std::pair<BehaviourTreeNodeState, int> ResultAndCount(std::initializer_list<BehaviourTreeNodeState> results) {
  int evaluations = 0;
  BehaviourTreeNode::Nodes leaves;
  for (const auto result : results) leaves.push_back(std::make_unique<Leaf>(result, evaluations));
  // Braces evaluate from left to right, and the count is copied into the pair only after Evaluate
  // has returned.
  return {Node(std::move(leaves)).Evaluate(), evaluations};
}

TEST(BehaviourTree, SelectorsAndSequencesStopAtTheChildThatDecides) {
  // FAILURE moves on to the next child and RUNNING decides, so the third leaf is not evaluated and
  // the count is 2.
  EXPECT_EQ(ResultAndCount<Selector>({FAILURE, RUNNING, SUCCESS}), std::pair(RUNNING, 2));
  EXPECT_EQ(ResultAndCount<Selector>({}), std::pair(FAILURE, 0));
  // RUNNING does not stop a sequence: all three leaves are evaluated and the result is still
  // RUNNING. FAILURE, in the next case, stops it at the second.
  EXPECT_EQ(ResultAndCount<Sequence>({SUCCESS, RUNNING, SUCCESS}), std::pair(RUNNING, 3));
  EXPECT_EQ(ResultAndCount<Sequence>({SUCCESS, FAILURE, SUCCESS}), std::pair(FAILURE, 2));
  EXPECT_EQ(ResultAndCount<Sequence>({}), std::pair(SUCCESS, 0));
}

TEST(BehaviourTree, DataIsFoundAndClearedOnTheWayUp) {
  BehaviourTreeNode::Nodes leaves;
  // The reference stays good when the vector is moved into the root, since only the owning
  // pointers move.
  BehaviourTreeNode& leaf = *leaves.emplace_back(std::make_unique<BehaviourTreeNode>());
  Selector root(std::move(leaves));
  root.SetData("target", 5);
  EXPECT_EQ(std::any_cast<int>(leaf.GetData("target")), 5);
  // Clearing from the leaf removes the entry that the root holds, so the second attempt finds
  // nothing and returns false.
  EXPECT_TRUE(leaf.ClearData("target"));
  EXPECT_FALSE(root.GetData("target").has_value());
  EXPECT_FALSE(leaf.ClearData("target"));
}

}  // namespace
