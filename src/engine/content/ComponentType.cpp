/*
 * Keeps the registry of component types by class name and carries out what their descriptions
 * declare: finding fields and methods, reading content into an owner and dumping it again. Add
 * starts a type as a copy of its base's entry, so the base must be registered, with its fields and
 * methods declared, before the derived type. Reading goes from Match, which pairs keys with
 * fields, to each field's read function, which can use the Binder to find other objects.
 */
#include "engine/content/ComponentType.h"

#include <map>

#include "engine/content/Schema.h"

namespace engine {
namespace {

using Registry = std::map<std::string, ComponentType, std::less<>>;

// A std::map leaves its entries in place as others are added, so the pointers that Find, Add and
// `base` hold stay valid.
Registry& Types() {
  // Built at the first call, so registration works during static initialisation in whatever order
  // it runs. Component is entered by hand because Add needs a base that is already there.
  static Registry types = [] {
    ComponentType root;
    root.name = "Component";
    root.id = &typeid(Component);
    Schema<Component>(root).Property<&Component::IsEnabled, &Component::SetEnabled>("enabled");
    return Registry{{root.name, root}};
  }();
  return types;
}

}  // namespace

Object& Binder::Resolve(const Value& path) const {
  Object* start = path.Text().starts_with('/') ? root : self;
  // A missing start counts as an object not found, so it fails with the same message.
  Object* found = start ? start->Find(path.Text()) : nullptr;
  if (!found) path.Fail(fmt::format("there is no object {} (seen from {})", path.Text(), self ? self->name : "here"));
  return *found;
}

void Binder::Later(std::function<void()> check) const {
  if (afterwards) {
    afterwards->push_back(std::move(check));
  } else {
    check();
  }
}

const Field* Description::FindField(std::string_view fieldName) const {
  const auto found = std::ranges::find(fields, fieldName, &Field::name);
  // Points into the vector, so it holds only until `fields` grows.
  return found == fields.end() ? nullptr : &*found;
}

const Method* Description::FindMethod(std::string_view methodName) const {
  const auto found = std::ranges::find(methods, methodName, &Method::name);
  return found == methods.end() ? nullptr : &*found;
}

std::vector<std::pair<const Field*, Value>> Description::Match(const Value& node) const {
  // A bare value such as a number goes to the shorthand field. Null does not count as one and
  // passes on to the entries.
  if (!node.IsMap() && !node.IsNull() && !shorthand.empty()) return {{FindField(shorthand), node}};
  std::vector<std::pair<const Field*, Value>> matched;
  for (const auto& [key, value] : node.Entries()) {
    const Field* field = FindField(key);
    // A field that is only shown has no read function and is refused like an unknown one.
    if (!field || !field->read) value.Fail(fmt::format("{} has no field {}", name, key));
    matched.emplace_back(field, value);
  }
  return matched;
}

void Description::Read(void* owner, const Value& node, const Binder& binder) const {
  // Match checks all the keys before the first read, so an unknown key leaves the owner unchanged.
  for (const auto& [field, value] : Match(node)) field->read(owner, value, binder);
}

Value Description::Dump(const void* owner) const {
  std::vector<Value::Entry> entries;
  entries.reserve(fields.size());
  for (const Field& field : fields) entries.emplace_back(field.name, field.dump(owner));
  return Value::OfMap(std::move(entries));
}

const ComponentType* ComponentType::Find(std::string_view typeName) {
  const auto found = Types().find(typeName);
  return found == Types().end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
  const ComponentType* found = Find(ClassName(type));
  if (!found) throw std::logic_error(ClassName(type) + " is not registered");
  return *found;
}

ComponentType* ComponentType::Add(const std::type_info& type, const std::type_info& baseType) {
  const ComponentType& base = Of(baseType);
  // emplace copies the base only when the name is new; otherwise `entry` is the one already there,
  // whose id tells a repeated registration from a clash of names.
  const auto [entry, isNew] = Types().emplace(ClassName(type), base);
  ComponentType& added = entry->second;
  if (!isNew && *added.id != type) {
    throw std::logic_error(
        fmt::format("two components are named {}: {} and {}", added.name, FullName(*added.id), FullName(type)));
  }
  if (!isNew) return nullptr;
  added.name = entry->first;
  added.id = &type;
  added.base = &base;
  // The copied function would make an object of the base class. The order, the flags and `expand`
  // stay inherited.
  added.create = nullptr;
  return &added;
}

void BoundMethod::Call(const Value& argument) const {
  if (component) component->Guarded([&] { method->call(*component, argument); });
}

BoundMethod FindMethod(const Object& object, std::string_view methodName) {
  for (const auto& component : object.Components()) {
    // Type() also lists the methods its bases declared, so those are found too.
    if (const Method* method = component->Type().FindMethod(methodName)) return {component.get(), method};
  }
  return {};
}

}  // namespace engine
