#pragma once

#include "combat/map/BossZone.h"
#include "combat/map/SafeZone.h"
#include "engine/navigation/NavSurface.h"

namespace combat {

class Boss;
class ChestZone;
class EnemySpawnZone;

// The root of a stage, which runs along +Z from its safe zone to its arena.
class Map : public Component {
 public:
  static void Describe(Schema<Map>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;

  // 0 at the safe zone's centre and 1 at the arena's near edge; not clamped.
  float ProgressAt(const Vec3& position) const;

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
  }

  std::string title;  // shown as the stage opens
  int numberOfActiveChest = 0;
  Ref<NavSurface> navMeshBoss, navMeshEnemy;
  Ref<NavSurface> navMeshFollower;  // optional

  std::vector<Ref<EnemySpawnZone>> enemySpawnZones;
  std::vector<Ref<ChestZone>> chestZones;
  Ref<BossZone> bossZone;
  Ref<SafeZone> safeZone;
  Ref<Boss> boss;

 private:
  void SwitchOnNavigation();
  void ChooseChests();
};

}  // namespace combat
