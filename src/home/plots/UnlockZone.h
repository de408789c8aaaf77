#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Marker.h"
#include "home/player/VisitZone.h"

namespace home {

// What plots and portal zones share: ground that fills from the walker's first stop on it until he leaves, and that is
// gone for good once it is full.
class UnlockZone : public VisitZone {
 public:
  static void Describe(Schema<UnlockZone>& schema);
  void Exit() override;

  virtual void Unlock() = 0;
  virtual void Complete() = 0;

  bool IsMouseUp() const { return showUI; }  // he has stopped here during this visit

  int id = 0;          // its row in the saved record
  float progress = 0;  // 0..1
  bool finish = false;
  Ref<Collider> col;
  Ref<Marker> material;  // shows the progress

 protected:
  void Act() final { Unlock(); }
  void ShowProgress(float value);
  void Vanish();

  Tween filling_;
};

}  // namespace home
