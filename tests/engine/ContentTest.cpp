/*
 * Builds objects, assets and values from YAML and checks both what comes out and the messages for
 * content that is wrong. The fixture registers the component types first, so that documents can
 * name them. Text given to Make is reported as Test.yaml, which lets a test compare the place in a
 * message with the text, while assets are written beforehand under names of their own.
 */
#include "engine/scene/Signal.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Cross };

// Serves both as an item written in place, in loot, and as an asset of its own, through rare.
struct Loot {
  int count = 1;
  Color tint = kWhite;

  static void Describe(Schema<Loot>& schema) { FIELDS(schema, count, tint); }
};

class Crate : public Component {
 public:
  static void Describe(Schema<Crate>& schema) {
    FIELDS(schema, weight, mood, lid, neighbours, loot, rare, onOpen);
    METHODS(schema, Load);
    schema.Shorthand("weight");
  }
  void Load(float more) { weight += more; }

  float weight = 0;
  Mood mood = Mood::Calm;
  Ref<Object> lid;
  std::vector<Ref<Crate>> neighbours;
  std::vector<Loot> loot;
  Asset<Loot> rare;
  Signal onOpen;
};

class IronCrate : public Crate {};

namespace elsewhere {
class Crate : public Component {};
}  // namespace elsewhere

class Content : public EngineTest {
 protected:
  Content() {
    Register<Crate>();
    // Naming Crate as the base lets an IronCrate be laid over a template's Crate, giving one
    // component, not two.
    Register<IronCrate, Crate>();
  }
};

TEST_F(Content, ATemplateIsLaidOverWhatItUses) {
  WriteAsset("Gem.yaml", "{count: 3, tint: danger 0.5}");
  WriteAsset("Base.yaml", R"(
params: {heavy: 1}
Crate: {weight: $heavy, mood: Cross, lid: .//Lid, rare: Gem}
children: {Top: {position: [0, 1, 0], children: {Lid: {tag: Wood}}}})");

  // Top/Lid moves the template's Lid, which ends at (0, 1, 0) + (0, 0, 2). The repeat list makes
  // Small and Small#2, the second turned by 90 degrees to face right.
  Object& made = Make(R"(
use: Base
with: {heavy: 7}
IronCrate: {neighbours: Row/*, loot: [{use: Gem, count: 4}], onOpen: {target: "Row/Small#2", call: Load, with: 5}}
children:
  Top/Lid: {position: [0, 0, 2]}
  Row: {children: {Small: {Crate: 2, repeat: [[1, 0, 0], [2, 0, 0, 90]]}}})");

  ASSERT_EQ(made.Components().size(), 1U);
  IronCrate& crate = *made.Get<IronCrate>();
  EXPECT_EQ(crate.weight, 7);
  EXPECT_EQ(crate.mood, Mood::Cross);
  EXPECT_EQ(crate.lid->tag, "Wood");
  EXPECT_EQ(crate.lid->Position(), Vec3(0, 1, 2));
  EXPECT_EQ(crate.rare->count, 3);
  EXPECT_EQ(crate.loot.at(0).count, 4);
  EXPECT_EQ(crate.loot.at(0).tint.a, 0.5f);

  Crate& second = *crate.neighbours.at(1);
  EXPECT_EQ(second.Owner().Path(), "Test (copy)/Row/Small#2");
  EXPECT_THAT(second.Owner().Forward(), IsNear(kRight, 1e-5f));
  // Load adds the 5 from the signal to the weight of 2.
  crate.onOpen.Emit();
  EXPECT_EQ(second.weight, 7);
}

TEST_F(Content, AFaultNamesFileAndLineAndLeavesNothingBehind) {
  WriteAsset("Loop.yaml", "use: Loop");
  WriteAsset("Broken.yaml", "count: 1\n\ntint: mauve");
  // Where Test.yaml:2 is expected the fault is on the second line, so a message that simply gave
  // the document's start would fail. A fault within a used asset is reported in that asset's file.
  const std::pair<std::string, std::string> cases[] = {
      {"\nBarrel: {}", "Test.yaml:2: unknown component Barrel"},
      {"Crate:\n  wieght: 2", "Test.yaml:2: Crate has no field wieght"},
      {"Crate:\n  weight: much", "Test.yaml:2: expected a number"},
      {"Crate:\n  mood: Glad", "Test.yaml:2: \"Glad\" is not one of Calm, Cross"},
      {"Crate:\n  lid: Nowhere", "Test.yaml:2: there is no object Nowhere"},
      {"Crate:\n  neighbours: [Empty]\nchildren: {Empty: }", "Test.yaml:2: Empty has no Crate"},
      {"Crate:\n  rare: Missing", "Test.yaml:2: there is no asset Missing"},
      {"Crate:\n  rare: Broken", "Broken.yaml:3: \"mauve\" is not a colour"},
      {"Crate:\n  onOpen: {call: Smash}", "Test.yaml:2: Test (copy) has no method Smash"},
      {"children:\n  Top/Lid: {}", "Test.yaml:2: there is no object Top"},
      {"\nuse: ../Project", "Test.yaml:2: there is no asset"},
      {"use: Loop", "Loop.yaml:1: this uses itself"},
      {"tag: a\ntag: b", "Test.yaml:2: \"tag\" is given twice"},
      {"tag: a\nposition: [1, 2", "Test.yaml:2: "},
      {std::string(100, '['), "nested too deeply"},
  };
  // A fault may come after part of the tree has been made, so the count must end where it began.
  const int objects = World::Current().ObjectCount();
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT([&yaml = yaml] { Make(yaml); }, ThrowsMessage<ContentError>(HasSubstr(message))) << yaml;
  }
  EXPECT_EQ(World::Current().ObjectCount(), objects);
}

TEST_F(Content, TwoComponentsOfOneNameAreRefusedWithBothNamed) {
  EXPECT_THAT([] { Register<elsewhere::Crate>(); },
              ThrowsMessage<std::logic_error>(AllOf(HasSubstr("two components are named Crate: "),
                                                    HasSubstr("(anonymous namespace)::Crate and "),
                                                    HasSubstr("(anonymous namespace)::elsewhere::Crate"))));
  // The refused registration must leave the first Crate in place.
  EXPECT_EQ(*ComponentType::Find("Crate")->id, typeid(Crate));
}

TEST_F(Content, AliasesCannotBlowADocumentUp) {
  std::string yaml = "a0: &a0 [1, 1, 1, 1]\n";
  // Each line triples the one before, so a29 would hold 4 * 3^29, about 2.7e14 numbers, from
  // thirty short lines. The limit has to be on values, not on the length of the text.
  for (int i = 1; i < 30; ++i) yaml += fmt::format("a{0}: &a{0} [*a{1}, *a{1}, *a{1}]\n", i, i - 1);
  EXPECT_THAT([&] { Value::Parse(yaml, "Bomb"); }, ThrowsMessage<ContentError>(HasSubstr("too many values")));
}

}  // namespace
}  // namespace engine
