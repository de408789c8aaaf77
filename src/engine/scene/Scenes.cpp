/*
 * Changes scenes in two stages: a request reads the files in the background, then ChangeIfDue
 * opens the scene once reading is over and the request is allowed. There is one pending request at
 * a time, so until it is taken up, LoadHeldBack hands out that same request whatever index it is
 * given.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Project.h"
#include "engine/content/Template.h"
#include "engine/scene/Background.h"
#include "engine/scene/World.h"

namespace engine {

class Scenes::Request : public Loading {
 public:
  explicit Request(int sceneIndex)
      : index(sceneIndex), reading([path = Project::ScenePath(sceneIndex)] { Use<Assets>().ReadAhead(path); }) {}

  void Allow() override { allowed = true; }
  bool IsDone() const override { return done; }

  int index;
  Background<void> reading;
  bool allowed = false;
  bool done = false;
};

Scenes::Scenes() = default;
Scenes::~Scenes() = default;

int Scenes::ActiveIndex() { return Use<Scenes>().activeIndex_; }

void Scenes::Load(int index) {
  // A pending request is not allowed here, or Load would show a scene that another caller is
  // holding back.
  if (!Use<Scenes>().request_) LoadHeldBack(index)->Allow();
}

std::shared_ptr<Scenes::Loading> Scenes::LoadHeldBack(int index) {
  std::shared_ptr<Request>& request = Use<Scenes>().request_;
  if (!request) request = std::make_shared<Request>(index);
  return request;
}

void Scenes::Open(int index) {
  // Built before the old scene goes, so that a broken file leaves the game where it was.
  std::unique_ptr<Object> scene = LoadAsset<Template>(Project::ScenePath(index))->Build();
  Use<Scenes>().activeIndex_ = index;
  Time::SetScale(1);
  World::Current().ReplaceScene(std::move(scene));
}

void Scenes::ChangeIfDue() {
  if (!request_ || !request_->allowed || !request_->reading.IsDone()) return;
  // Taken out before the scene opens, so that code run by the opening can already request the next
  // scene.
  const std::shared_ptr<Request> request = std::exchange(request_, nullptr);
  // Set ahead of Open, so a load that fails with a ContentError counts as done too.
  request->done = true;
  try {
    Open(request->index);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace engine
