/*
 * Puts up a base, either at once or as a staged reveal. In the reveal each stage starts the next:
 * the decayed floor shrinks, the new one grows, the border drops in, props and then zones grow,
 * and FinishReveal saves the result. UnlockAnimation is the way in, because it notes the places
 * and sizes that the later stages read back by index; the three lists must not change in the
 * meantime.
 */
#include "home/plots/Bases.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "home/plots/BaseSign.h"
#include "home/ui/UIManager.h"
#include "home/world/GameplayManager.h"

namespace home {

namespace {

constexpr float kDecayShrinkSeconds = 0.15f;
constexpr float kFloorGrowSeconds = 0.5f;
constexpr float kDropHeight = 3;
constexpr float kPieceSeconds = 0.4f;
constexpr float kSecondsBetweenPieces = 0.2f;

// Hides the pieces, and returns what `read` says of each.
std::vector<Vec3> PutAway(const std::vector<Ref<Object>>& pieces, const std::function<Vec3(const Object&)>& read) {
  std::vector<Vec3> noted;
  for (Object* piece : pieces) {
    piece->SetActive(false);
    // One entry for each piece, in the same order, so that index i means the same piece in both
    // lists.
    noted.push_back(read(*piece));
  }
  return noted;
}

void Knock() { AudioManager::instance->PlayBaseSound("Sell", /*canpitch=*/true); }

}  // namespace

void Bases::Describe(Schema<Bases>& schema) {
  FIELDS(schema, id, isUnlock, DecayFloor, Floor, baseBorder, childObject, Zones);
}

void Bases::UnlockCheck() {
  DecayFloor->SetActive(false);
  for (const auto* pieces : {&baseBorder, &childObject, &Zones}) {
    for (Object* piece : *pieces) piece->SetActive(true);
  }
}

void Bases::UnlockAnimation() {
  // At once, or the finished base would be seen for a frame.
  borderOrigin = PutAway(baseBorder, &Object::Position);
  propsOriginalScale = PutAway(childObject, &Object::LocalScale);
  zoneOriginalScale = PutAway(Zones, &Object::LocalScale);
  originalFloorScale = Floor->LocalScale();
  // Must follow the reading of the scale, or the floor would have zero as its size to grow to.
  Floor->SetLocalScale(0);
  tween::Scale(this, *DecayFloor, 0, kDecayShrinkSeconds).Then([this] { LayFloor(); });
}

void Bases::LayFloor() {
  GameplayManager::instance->LookAt(Owner());
  BaseSign::instance->DisableSign(id);
  // The second sign is shown although this base is not marked as unlocked until FinishReveal;
  // ShowSecondSign looks at the second base alone.
  if (id == 0) BaseSign::instance->ShowSecondSign();
  tween::Scale(this, *Floor, originalFloorScale, kFloorGrowSeconds).With(Ease::InOutCubic).Then([this] {
    Start(PlaceBorder());
  });
}

Routine Bases::PlaceBorder() {
  for (std::size_t i = 0; i < baseBorder.size(); ++i) {
    const Vec3 origin = borderOrigin[i];
    // A piece that belongs at height 0.5 starts at 3.5 and falls back to 0.5.
    baseBorder[i]->SetPosition(origin + kUp * kDropHeight);
    baseBorder[i]->SetActive(true);
    tween::MoveY(this, *baseBorder[i], origin.y, kPieceSeconds).With(Ease::OutBounce).Then([origin] {
      GameplayManager::instance->SpawnDust(origin);
    });
    Knock();
    // Half the length of a drop, so the next piece starts while this one is still falling, and the
    // props begin before the last border piece has landed.
    co_await Seconds(kSecondsBetweenPieces);
  }
  Start(PlaceChildObject());
}

Routine Bases::PlaceChildObject() {
  for (std::size_t i = 0; i < childObject.size(); ++i) {
    // A copy for the callback, which runs after the loop has moved on.
    const Ref<Object> prop = childObject[i];
    Grow(*prop, propsOriginalScale[i]).Then([prop] { GameplayManager::instance->SpawnDust(prop->Position()); });
    co_await Seconds(kSecondsBetweenPieces);
  }
  Start(PlaceZone());
}

Routine Bases::PlaceZone() {
  for (std::size_t i = 0; i < Zones.size(); ++i) {
    Grow(*Zones[i], zoneOriginalScale[i]);
    co_await Seconds(kSecondsBetweenPieces);
  }
  FinishReveal();
}

Tween Bases::Grow(Object& piece, const Vec3& scale) {
  // Shrunk before it is shown, or it would appear at full size for a moment.
  piece.SetLocalScale(0);
  piece.SetActive(true);
  Knock();
  return tween::Scale(this, piece, scale, kPieceSeconds).With(Ease::OutBack);
}

void Bases::FinishReveal() {
  AudioManager::instance->PlayBaseSound("Complete", /*canpitch=*/false);
  UIManager::instance->ShowPopup("New Base Unlocked");
  GameplayManager::instance->GoBack();
  // Comes last. If the game ends earlier, the plot's row already says finished, and BaseManager
  // unlocks the base at the next start.
  Data::RowOf(Record().bases, id).isUnlock = isUnlock = true;
  Record().Save();
}

}  // namespace home
