/*
 * Measures the arena and its entrance strip, shapes the two navigation volumes after them, and
 * closes the strip when the hunter comes in. His entry is announced through the Observer, and the
 * zone listens to its own event to show the effect on the entrance.
 */
#include "combat/map/BossZone.h"

#include "combat/stage/CombatScene_GameManager.h"
#include "core/MainData.h"
#include "core/Observer.h"
#include "home/player/Player.h"

namespace combat {

namespace {

// Without a box the volume keeps the shape it has.
void ShapeLike(NavVolume& volume, const BoxCollider* box) {
  if (!box) return;
  volume.center = box->Center();
  volume.size = box->Size();
}

}  // namespace

void BossZone::Describe(Schema<BossZone>& schema) {
  FIELDS(schema, Bosszone, BossLineZone, NavVolume_EnemyNotWalkable, NavVolume_BossNotWalkable, lineBossZone,
         vfxLineBossZone, lstVFXMeshRender, minX, maxX, minZ, maxZ, centerPoint, minX_LineZone, maxX_LineZone,
         minZ_LineZone, maxZ_LineZone);
}

void BossZone::OnCreate() {
  // The cast assigns the GroundBox part alone and leaves the component's other fields as they are.
  static_cast<GroundBox&>(*this) = GroundBox::Of(Bosszone, *this);
  ShapeLike(*NavVolume_EnemyNotWalkable, Bosszone);
  ShapeLike(*NavVolume_BossNotWalkable, BossLineZone);
  MeasureEntrance();
  for (const Ref<Visual>& visual : lstVFXMeshRender) visual->SetEnabled(true);
}

void BossZone::MeasureEntrance() {
  const GroundBox strip = GroundBox::Of(BossLineZone, *this);
  minX_LineZone = strip.minX;
  maxX_LineZone = strip.maxX;
  minZ_LineZone = strip.minZ;
  maxZ_LineZone = strip.maxZ;
  // The line runs along the strip's maxZ edge, at height 1.
  lineBossZone->points = {{minX_LineZone, 1, maxZ_LineZone}, {maxX_LineZone, 1, maxZ_LineZone}};
}

void BossZone::OnFirstFrame() {
  lineBossZone->Owner().SetActive(false);
  vfxLineBossZone->SetActive(false);
  Observer::Instance->AddObserver(EventName::PlayerGoIntoBossZone, this, &BossZone::PlayerGoIntoBossZone);
}

void BossZone::PlayerGoIntoBossZone() {
  // The effect stays hidden while the tutorial is unfinished.
  if (Activity().isFinishTutorialGamePlay) vfxLineBossZone->SetActive(true);
}

void BossZone::OnContactEnter(Collider& other) {
  // A contact comes a step late, and the stage may have ended on his last stride.
  if (!Player::Is(other) || Stage().State == CombatSceneState::EndGame) return;
  Observer::Instance->Notify(EventName::PlayerGoIntoBossZone);
  // No longer a trigger, the strip now blocks the way.
  BossLineZone->isTrigger = false;
}

}  // namespace combat
