/*
 * Compiles a content document into a tree of object plans. Compile fills in the default parameters
 * and hands the document to a Compiler, whose Apply lays used documents and then the node's own
 * entries over one plan, recursing into children. When the tree is complete, Expand rejects
 * objects that were only mentioned in a path and runs the expand hooks of component types. A
 * Compiler serves a single compilation, as its counts of steps and values run on through the whole
 * tree.
 */
#include "engine/content/ObjectPlan.h"

#include <cctype>

#include "engine/content/Project.h"

namespace engine {
namespace {

// A template may come in a bundle from outside.
constexpr int kMostDepth = 48;
// A step is one call of Apply, so used documents count as well as objects, and a `repeat` copy
// whose variation is a map takes at least two.
constexpr int kMostSteps = 60'000;
constexpr int kMostOutsideSteps = 6'000;
constexpr std::size_t kMostOutsideValues = 500'000;  // with every use, repeat and parameter written out

class Compiler {
 public:
  explicit Compiler(const DocumentSet* bundle) : bundle_(bundle) {}

  // Lays `node` over what the plan holds so far.
  void Apply(const Value& node, ObjectPlan& plan, int depth) {
    if (depth > kMostDepth) node.Fail("this uses itself, or is nested too deeply");
    if (++steps_ > (bundle_ ? kMostOutsideSteps : kMostSteps)) node.Fail("too many objects");
    if (bundle_) CountValues(node);
    // A node applied to the object itself makes it a real one, even if a longer path mentioned it
    // first.
    plan.onlyMentionedAt = {};
    // Used documents go first so that the node's own entries override them.
    for (const Value& used : UsedDocuments(node, bundle_)) Apply(used, plan, depth + 1);
    for (const auto& [key, value] : node.Entries()) {
      if (key == "children") {
        for (const auto& [path, child] : value.Entries()) ApplyToChild(path, child, plan, depth + 1);
      } else if (std::isupper(static_cast<unsigned char>(key[0])) || ComponentType::Find(key)) {
        // A capital letter is enough to get here, so a misspelt component is reported as an
        // unknown component and not as an unknown property.
        ApplyComponent(key, value, plan);
      } else {
        ApplyProperty(key, value, plan);
      }
    }
  }

 private:
  // A long text counts as several.
  void CountValues(const Value& value) {
    constexpr std::size_t kUsualText = 32;
    // A text of 100 characters counts as 1 + 100 / 32 = 4 values.
    values_ += 1 + (value.IsText() ? value.Text().size() / kUsualText : 0);
    if (values_ > kMostOutsideValues) value.Fail("too many values");
    if (value.IsList()) {
      for (const Value& item : value.Items()) CountValues(item);
    } else if (value.IsMap()) {
      for (const auto& [key, item] : value.Entries()) {
        values_ += 1 + key.size() / kUsualText;
        if (key != "repeat" && key != "children") CountValues(item);  // those are counted as they are applied
      }
    }
  }

  static void ApplyProperty(const std::string& key, const Value& value, ObjectPlan& plan) {
    if (key == "position") {
      plan.position = ReadAs<Vec3>(value);
    } else if (key == "rotation") {
      // A single number is the yaw: 90 becomes (0, 90, 0).
      plan.rotation = value.IsNumber() ? Vec3(0, ReadAs<float>(value), 0) : ReadAs<Vec3>(value);
    } else if (key == "scale") {
      plan.scale = ReadAs<Vec3>(value);
    } else if (key == "active") {
      plan.active = value.Bool();
    } else if (key == "tag") {
      plan.tag = value.Text();
    } else if (key == "layer") {
      plan.layer = Project::Layer(value);
    } else if (key != "use" && key != "with" && key != "repeat") {
      value.Fail("an object has no property " + key);
    }
  }

  // Naming a subclass of a component that is there already turns that one into it, fields and all.
  static void ApplyComponent(const std::string& typeName, const Value& value, ObjectPlan& plan) {
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type) value.Fail("unknown component " + typeName);
    // Matches in both directions: naming a base class adds settings to the subclass that is there,
    // and does not add a second component.
    auto component = std::ranges::find_if(
        plan.components, [&](const ComponentPlan& other) { return other.type->IsA(*type) || type->IsA(*other.type); });
    if (component == plan.components.end()) component = plan.components.insert(component, {type, value});
    // The type only ever moves towards the subclass; naming the base later does not turn it back.
    if (type->IsA(*component->type)) component->type = type;

    for (const auto& setting : type->Match(value)) {
      // Compared by name and not by Field pointer, so a setting read through the base class is
      // replaced by the same one read through a subclass.
      std::erase_if(component->fields, [&](const auto& earlier) { return earlier.first->name == setting.first->name; });
      component->fields.push_back(setting);
    }
  }

  void ApplyToChild(std::string_view path, const Value& node, ObjectPlan& parent, int depth) {
    if (depth > kMostDepth) node.Fail("nested too deeply");
    values_ += path.size();
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
      const std::size_t known = parent.children.size();
      ObjectPlan& step = parent.Child(path.substr(0, slash));
      // Marked only if this path has just added the object. The mark carries the place of the
      // mention, for Expand to report.
      if (parent.children.size() > known) step.onlyMentionedAt = Value::OfScalar(step.name, true, node.Where());
      ApplyToChild(path.substr(slash + 1), node, step, depth + 1);
    } else if (const Value* repeat = node.Find("repeat")) {
      for (const Value& variation : repeat->Items()) {
        // Adds a child even if the name is taken, so all copies share one name, and a later path
        // with that name reaches the first of them.
        ObjectPlan& copy = parent.children.emplace_back(ObjectPlan{.name = std::string(path)});
        ApplyVariation(node, variation, copy, depth);
      }
    } else {
      Apply(node, parent.Child(path), depth);
    }
  }

  // An entry of `repeat`: what differs in this copy, or [x, y, z], [x, y, z, yaw] or [x, y, z, yaw, scale].
  void ApplyVariation(const Value& common, const Value& variation, ObjectPlan& plan, int depth) {
    Apply(common, plan, depth);
    if (!variation.IsList()) return Apply(variation, plan, depth);
    const auto numbers = ReadAs<std::vector<float>>(variation);
    if (numbers.size() < 3 || numbers.size() > 5) variation.Fail("expected x, y, z, and perhaps yaw and scale");
    // [1, 0, 2, 90] sets the position to (1, 0, 2) and the rotation to (0, 90, 0), and leaves the
    // scale that `common` gave.
    plan.position = Vec3(numbers[0], numbers[1], numbers[2]);
    if (numbers.size() > 3) plan.rotation = Vec3(0, numbers[3], 0);
    if (numbers.size() > 4) plan.scale = Vec3(numbers[4]);
  }

  // Null if the content did not come in a bundle. Otherwise it also brings in the lower step limit
  // and the counting of values.
  const DocumentSet* bundle_;
  int steps_ = 0;
  std::size_t values_ = 0;
};

void Expand(ObjectPlan& plan) {
  if (!plan.onlyMentionedAt.IsNull()) plan.onlyMentionedAt.Fail("there is no object " + plan.name);
  // The size is read anew each time, so components that a hook appends are expanded too. Children
  // come afterwards for the same reason.
  for (std::size_t i = 0; i < plan.components.size(); ++i) {
    const ComponentPlan component = plan.components[i];  // a copy, since expanding may add components
    if (component.type->expand) component.type->expand(component, plan);
  }
  for (ObjectPlan& child : plan.children) Expand(child);
}

}  // namespace

const Value* ComponentPlan::Find(std::string_view field) const {
  for (const auto& [declared, value] : fields) {
    if (declared->name == field) return &value;
  }
  return nullptr;
}

ObjectPlan ObjectPlan::Compile(std::string name, const Value& document, const DocumentSet* bundle) {
  ObjectPlan plan{.name = std::move(name)};
  Compiler(bundle).Apply(WithDefaultParameters(document), plan, 0);
  Expand(plan);
  return plan;
}

// The reference points into `children`, so adding another child to the same plan may invalidate
// it.
ObjectPlan& ObjectPlan::Child(std::string_view childName) {
  const auto found = std::ranges::find(children, childName, &ObjectPlan::name);
  if (found == children.end()) return children.emplace_back(ObjectPlan{.name = std::string(childName)});
  return *found;
}

}  // namespace engine
