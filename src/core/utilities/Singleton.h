#pragma once

#include "core/Prelude.h"
#include "engine/scene/World.h"

namespace Halvik::Common {

// The base of a component class T of which a scene has one.
template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    if (!instance) {
      Log::Error("==> Singleton doesnt exist!!! <==");  // meant, arrows, spelling and all
      instance = FindInScene<T>();
    }
    return instance;
  }

  void OnCreate() override {
    if (instance && &instance->Owner() != &Owner()) {
      Owner().Destroy();
    } else {
      instance = Owner().template Get<T>();
    }
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace Halvik::Common
