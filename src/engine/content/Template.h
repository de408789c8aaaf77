#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/ObjectPlan.h"
#include "engine/content/Schema.h"

namespace engine {

// A tree of objects, compiled once from YAML and copied from memory. A scene is one whose root's children become the
// top-level objects.
class Template {
 public:
  static constexpr std::string_view kCopySuffix = " (copy)";

  explicit Template(ObjectPlan plan) : plan_(std::move(plan)) {}

  static Asset<Template> Load(const std::string& path);

  // The file's name without folder and ending.
  const std::string& Name() const { return plan_.name; }

  // A live copy, named Name() + kCopySuffix. If the template is active, its OnCreate and OnEnable hooks have run by
  // the time this returns. Throws ContentError, leaving nothing behind.
  Object& Copy(Object* parent = nullptr) const;
  Object& CopyAt(const Vec3& position, const Quat& rotation = kNoRotation) const;

  // A copy with every field bound that is in no scene and gets no further hooks: for looking at.
  std::unique_ptr<Object> Build() const;

  // Brings such a copy to life.
  static Object& Enter(std::unique_ptr<Object> built, Object* parent = nullptr);

 private:
  static std::unique_ptr<Object> Construct(const ObjectPlan& plan);
  static void Bind(const ObjectPlan& plan, Object& object, const Binder& top);

  ObjectPlan plan_;
};

}  // namespace engine
