/*
 * Turns a compiled plan into live objects in two stages. Build constructs the whole tree, binds
 * its fields, runs the checks that binding put off and then calls OnBound; Enter adopts the result
 * into a parent or the world's root and activates it. Since nothing joins the world before Enter,
 * a fault in content during Build leaves the world as it was.
 */
#include "engine/content/Template.h"

#include "engine/scene/World.h"

namespace engine {

Asset<Template> Template::Load(const std::string& path) {
  // `props/Door` gives `Door`. Without a slash, rfind returns npos, which wraps to 0 when 1 is
  // added, and the whole path is kept.
  const std::string name = path.substr(path.rfind('/') + 1);
  return std::make_shared<const Template>(ObjectPlan::Compile(name, Use<Assets>().Document(path), nullptr));
}

Object& Template::Copy(Object* parent) const { return Enter(Build(), parent); }

Object& Template::CopyAt(const Vec3& position, const Quat& rotation) const {
  // Placed before it enters, so hooks that run on activation already find it there.
  std::unique_ptr<Object> built = Build();
  built->SetLocalPosition(position);
  built->SetLocalRotation(rotation);
  return Enter(std::move(built));
}

std::unique_ptr<Object> Template::Build() const {
  std::unique_ptr<Object> root = Construct(plan_);
  root->name += kCopySuffix;
  std::vector<std::function<void()>> checks;
  // Binding waits until the whole tree stands, so a field can refer to an object that comes later
  // in it.
  Bind(plan_, *root, {root.get(), root.get(), &checks});
  for (const auto& check : checks) check();
  for (Component* component : root->GetAllBelow<Component>(/*includeInactive=*/true)) component->OnBound();
  return root;
}

Object& Template::Enter(std::unique_ptr<Object> built, Object* parent) {
  Object& object = (parent ? *parent : World::Current().Root()).Adopt(std::move(built));
  for (const auto& component : object.Components()) component->OnNewParent(/*keptLocalPlace=*/true);
  object.RefreshActivation();
  return object;
}

std::unique_ptr<Object> Template::Construct(const ObjectPlan& plan) {
  auto object = std::make_unique<Object>(plan.name);
  object->tag = plan.tag;
  object->layer = plan.layer.value_or(0);
  object->activeSelf_ = plan.active;
  if (plan.position) object->SetLocalPosition(*plan.position);
  if (plan.rotation) object->SetLocalRotation(FromAngles(*plan.rotation));
  if (plan.scale) object->SetLocalScale(*plan.scale);
  for (const ComponentPlan& component : plan.components) {
    // Only a type that can be instantiated has `create`; an abstract one is there for subclasses
    // to build on.
    if (!component.type->create) component.source.Fail(component.type->name + " is abstract");
    object->Attach(*component.type);
  }
  for (const ObjectPlan& child : plan.children) object->Adopt(Construct(child));
  return object;
}

void Template::Bind(const ObjectPlan& plan, Object& object, const Binder& top) {
  const Binder binder{&object, top.root, top.afterwards};
  for (std::size_t i = 0; i < plan.components.size(); ++i) {
    // Plan and object are matched by index. This relies on Construct attaching components and
    // adopting children in the plan's order.
    Component* component = object.components_[i].get();
    for (const auto& [field, value] : plan.components[i].fields) field->read(component, value, binder);
  }
  for (std::size_t i = 0; i < plan.children.size(); ++i) Bind(plan.children[i], object.Child(i), top);
}

}  // namespace engine
