/*
 * Carries out what a component asks of the engine: a change of its switch goes to the world's
 * Reconcile, and a timed call becomes a routine that the RoutineRunner starts on the component's
 * behalf.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/content/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The parameters are by value because the coroutine's frame must hold the action after After has
// returned.
Routine CallAfter(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  // Calling an empty function would throw.
  if (action) action();
}

}  // namespace

Vec3 Component::Position() const { return object_->Position(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  std::vector<Component*> affected{this};
  World::Current().Reconcile(affected);
}

RoutineHandle Component::Start(Routine routine) { return Use<RoutineRunner>().Start(*this, std::move(routine)); }

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return Start(CallAfter(seconds, std::move(action)));
}

void Component::Report(const std::exception& error) const {
  Log::Write(LogLevel::Exception, fmt::format("{} ({}): {}", object_->Path(), type_->name, error.what()));
}

}  // namespace engine
