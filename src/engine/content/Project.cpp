/*
 * Answers questions about scenes, layers and colors from the sections of the "Project" document,
 * and reads layer masks by the same layer lookup. A section that the document lacks reads as a
 * null value.
 */
#include "engine/content/Project.h"

namespace engine {
namespace {

const Value& Section(std::string_view name) {
  static const Value kEmpty;
  const Value* section = Use<Assets>().Document("Project").Find(name);  // the cache keeps the document alive
  return section ? *section : kEmpty;
}

}  // namespace

int Project::SceneCount() { return static_cast<int>(Section("scenes").Items().size()); }

std::string Project::ScenePath(int index) {
  if (index < 0 || index >= SceneCount()) throw ContentError(fmt::format("there is no scene {}", index));
  return Section("scenes").Items()[index].Text();
}

// A layer's number is its place in the list, so reordering `layers` renumbers them.
int Project::Layer(const Value& name) {
  const auto layers = Section("layers").Items();
  const auto found = std::ranges::find(layers, name.Text(), &Value::Text);
  if (found == layers.end()) name.Fail("unknown layer " + name.Text());
  return static_cast<int>(found - layers.begin());
}

const Value* Project::FindColor(std::string_view name) { return Section("colors").Find(name); }

void Codec<LayerMask>::Read(const Value& value, const Binder& /*binder*/, LayerMask& mask) {
  mask = {};
  // With layers [Default, Water, Ground], the names Default and Ground give 1 | 4 = 5.
  for (const Value& name : value.AsList()) mask.bits |= 1U << Project::Layer(name);
}

Value Codec<LayerMask>::Dump(const LayerMask& mask) { return Value::OfNumber(mask.bits); }

}  // namespace engine
