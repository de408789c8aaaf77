#pragma once

#include <memory>

#include "engine/scene/System.h"

namespace engine {

// Changes between the project's scenes, which are known by their index. A scene's files are read in the background
// and the change comes at the end of a frame. Of two requests the first wins.
class Scenes : public System {
 public:
  // A load that is held back until it is allowed to show.
  class Loading {
   public:
    virtual ~Loading() = default;
    virtual void Allow() = 0;
    virtual bool IsDone() const = 0;
  };

  Scenes();
  ~Scenes() override;

  static int ActiveIndex();  // -1 before the first scene
  static void Load(int index);
  static std::shared_ptr<Loading> LoadHeldBack(int index);

  // Reads the scene and changes to it before returning; for the first scene. Throws ContentError.
  static void Open(int index);

 private:
  friend class Engine;
  class Request;

  void ChangeIfDue();

  std::shared_ptr<Request> request_;
  int activeIndex_ = -1;
};

}  // namespace engine
