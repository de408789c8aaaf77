#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Marker.h"
#include "home/player/Zone.h"
#include "home/ui/OffScreenMarker.h"

namespace home {

// One of the prologue's two chests. It fills while the walker is beside it, then opens, yields its item and is gone.
class PrologueChest : public Zone, public IExit {
 public:
  static void Describe(Schema<PrologueChest>& schema);
  void OnFrame() override { Indicator->Track(isComplete ? nullptr : visibleTarget); }

  void Trigger() override;
  void Exit() override { unlockId.Cancel(); }

  int chestid = 0;
  int time = 0;        // a fill takes a seventh of this, in whole seconds
  float progress = 0;  // 0..1
  bool isComplete = false;
  Asset<Template> earnObject;
  Ref<Object> droppoint;
  Ref<Object> chestObject, chestPivot, dissapereParticle;
  Ref<Marker> material;  // shows the progress
  Ref<Collider> col;
  Ref<Object> visibleTarget;
  Ref<OffScreenMarker> Indicator;
  Ref<Object> beckon;  // what draws the eye to it until it opens

 private:
  Routine Open();

  Tween unlockId;
};

}  // namespace home
