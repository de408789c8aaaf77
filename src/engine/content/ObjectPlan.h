#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/ComponentType.h"
#include "engine/content/Includes.h"

namespace engine {

struct ComponentPlan {
  const ComponentType* type;
  Value source;
  std::vector<std::pair<const Field*, Value>> fields;

  const Value* Find(std::string_view field) const;
};

// An object as content describes it, with everything it uses folded in. docs/content.md has the format.
struct ObjectPlan {
  std::string name;
  std::string tag;
  std::optional<int> layer;
  bool active = true;
  std::optional<Vec3> position;
  std::optional<Vec3> rotation;  // degrees
  std::optional<Vec3> scale;
  std::vector<ComponentPlan> components;
  std::vector<ObjectPlan> children;

  // Set while the object is known only from a longer path, such as Body in `Body/Bow`, which is a fault if it stays so.
  Value onlyMentionedAt;

  // Throws ContentError. `bundle` holds the documents that came with this one, if it came from outside.
  static ObjectPlan Compile(std::string name, const Value& document, const DocumentSet* bundle);

  // The child of that name, added if there is none.
  ObjectPlan& Child(std::string_view childName);
};

}  // namespace engine
