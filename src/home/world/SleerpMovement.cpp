/*
 * Spawns twenty pooled pieces, one a second, and returns each to the pool when its one-second hop
 * ends.
 */
#include "home/world/SleerpMovement.h"

#include "core/pools/Pooling.h"

namespace home {

namespace {

constexpr int kPieces = 20;
constexpr float kHopHeight = 1;
constexpr float kHopSeconds = 1;
constexpr float kSecondsApart = 1;

}  // namespace

Routine SleerpMovement::Stream() {
  for (int i = 0; i < kPieces; ++i) {
    const Ref<Object> piece = &Pooling::Spawn(*obj, Position());
    // The target is read as each piece sets off, so a moved `end` affects only later pieces.
    tween::Jump(this, *piece, end->Position(), kHopHeight, kHopSeconds).Then([piece] {
      Pooling::ReturnToPool(*piece);
    });
    co_await Seconds(kSecondsApart);
  }
}

}  // namespace home
