#pragma once

#include "combat/map/GroundBox.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Line.h"

namespace combat {

// The arena. It shuts behind the hunter, and keeps ordinary enemies out and the boss in.
class BossZone : public Component, public GroundBox {
 public:
  static void Describe(Schema<BossZone>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnContactEnter(Collider& other) override;

  Ref<BoxCollider> Bosszone;
  Ref<BoxCollider> BossLineZone;  // the strip across the entrance: a trigger until he is in
  Ref<NavVolume> NavVolume_EnemyNotWalkable, NavVolume_BossNotWalkable;
  Ref<Line> lineBossZone;
  Ref<Object> vfxLineBossZone;
  std::vector<Ref<Visual>> lstVFXMeshRender;

  float minX_LineZone = 0, maxX_LineZone = 0, minZ_LineZone = 0, maxZ_LineZone = 0;

 private:
  void MeasureEntrance();
  void PlayerGoIntoBossZone();
};

}  // namespace combat
