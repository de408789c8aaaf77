#pragma once

#include <thread>

#include "Sandbox.h"
#include "services/catalogue/AssetBundleLoading.h"

namespace faults {

// The game without the loader's scene, whose pictures take far longer to read than any of these files.
class BareGame {
 public:
  explicit BareGame(const Sandbox& sandbox) : game_(device_, sandbox.options.game) {}

  template <class Service>
  Service& Start() {
    const Value object = Value::OfMap({{ClassName(typeid(Service)), Value()}});
    return *Template(ObjectPlan::Compile("Service", object, nullptr)).Copy().Get<Service>();
  }

  void Step() { game_.GetEngine().RunFrame(Time::kFixedStep); }

 private:
  VirtualPlatform device_;
  Game game_;
};

// One start's work of the catalogue. A link may lead to a real address, which answers in real time.
inline void Download(const Sandbox& sandbox) {
  BareGame game(sandbox);
  const AssetBundleLoading& loading = game.Start<AssetBundleLoading>();
  for (game.Step(); loading.IsBusy(); game.Step()) std::this_thread::yield();
}

}  // namespace faults
