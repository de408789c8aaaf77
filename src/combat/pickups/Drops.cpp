/*
 * Throws pooled pick-ups from the source to random points around the center, capping how many
 * objects appear without losing any of the amount. An amount of 0 or less drops nothing.
 */
#include "combat/pickups/Drops.h"

#include "combat/pickups/Currency.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "core/pools/ObjectPooling.h"

namespace combat {

void Shower::Drop(CurrencyType type, int amount, const Vec3& source, const Vec3& center) const {
  const std::string_view path = type == CurrencyType::rune ? "Prefabs/Currency/Runes" : "Prefabs/Currency/Essences";
  const int count = std::min(amount, mostPickups);
  for (int i = 0; i < count; ++i) {
    const Ref<Currency> pickup = ObjectPooling::Show(path, source).Get<Currency>();
    const Vec2 offset = CombatScene_GameManager::GenerateRandomPointInCircle(radius);
    // For 60 with a cap of 51, fifty carry 1 and the last carries 60 - 50 = 10.
    pickup->Init(i == count - 1 ? amount - i : 1);
    pickup->Throw(center + Vec3(offset.x, 0, offset.y), jumpHeight, seconds);
  }
}

}  // namespace combat
