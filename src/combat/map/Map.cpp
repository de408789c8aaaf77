/*
 * Gathers the stage's zones and boss from the objects below it, then switches navigation on after
 * a short delay and picks the chests that take part. ProgressAt relies on the bounds that the safe
 * zone and the arena measure in their OnCreate.
 */
#include "combat/map/Map.h"

#include "combat/map/ChestZone.h"
#include "combat/map/EnemySpawnZone.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "enemies/bosses/Boss.h"

namespace combat {

namespace {

constexpr float kNavigationSeconds = 0.5f;

}  // namespace

void Map::Describe(Schema<Map>& schema) {
  FIELDS(schema, title, numberOfActiveChest, navMeshBoss, navMeshEnemy, navMeshFollower, enemySpawnZones, chestZones,
         bossZone, safeZone, boss);
}

void Map::OnCreate() {
  boss = Owner().GetBelow<Boss>();
  bossZone = Owner().GetBelow<BossZone>();
  safeZone = Owner().GetBelow<SafeZone>();
  for (EnemySpawnZone* zone : Owner().GetAllBelow<EnemySpawnZone>()) enemySpawnZones.emplace_back(zone);
  for (ChestZone* zone : Owner().GetAllBelow<ChestZone>()) chestZones.emplace_back(zone);
}

void Map::OnFirstFrame() {
  After(kNavigationSeconds, [this] { SwitchOnNavigation(); });
  ChooseChests();
}

void Map::SwitchOnNavigation() {
  for (const NavSurface* surface : {navMeshBoss, navMeshEnemy, navMeshFollower}) {
    if (surface) surface->Owner().SetActive(true);
  }
}

void Map::ChooseChests() {
  // After the shuffle the first numberOfActiveChest entries are a random choice. If the number
  // exceeds the list, all chests stay active.
  Shuffle(chestZones);
  for (int i = 0; i < std::ssize(chestZones); ++i) {
    ChestZone& chest = *chestZones[i];
    chest.Owner().SetActive(i < numberOfActiveChest);
    if (i < numberOfActiveChest) chest.SetUI(Hud().SpawnIconChest(ProgressAt(chest.Position())));
  }
}

float Map::ProgressAt(const Vec3& position) const {
  const float length = bossZone->minZ - safeZone->centerPoint.z;
  // With the centre at z 10 and the arena's edge at 110, z 60 gives 50 / 100 = 0.5.
  return length == 0 ? 0 : (position.z - safeZone->centerPoint.z) / length;
}

}  // namespace combat
