/*
 * Keeps a tree of collider pieces for each layer and finds which pieces may lie in a volume, along
 * a line or against one another. Changed colliders wait in a queue, and each search calls CatchUp
 * first, so it sees them where they now stand. A leaf may be roomier than its piece, which spares
 * the tree small moves, while the Piece itself keeps the tight bounds. Answers are candidates by
 * bounds; the exact test is left to the caller.
 */
#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

constexpr float kLeafSlack = 0.5f;  // units that a piece may move before its tree has to change
constexpr int kSmallTree = 16;      // leaves
constexpr int kPairedLeaves = 4;    // groups this small are built by trying every pairing
constexpr int kMovesPerLeaf = 8;    // between rebuilds

const Piece* PieceAt(const btDbvtNode* leaf) { return static_cast<const Piece*>(leaf->data); }

struct PieceCollector : btDbvt::ICollide {
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { pieces.push_back(PieceAt(leaf)); }

  CollisionWorld::Pieces pieces;
};

struct PairCollector : btDbvt::ICollide {
  using ICollide::Process;
  void Process(const btDbvtNode* a, const btDbvtNode* b) override {
    // Leaves can overlap by their slack alone, so the tight bounds decide.
    if (Intersect(PieceAt(a)->bounds, PieceAt(b)->bounds)) pairs.emplace_back(PieceAt(a), PieceAt(b));
  }

  std::vector<CollisionWorld::PiecePair> pairs;
};

}  // namespace

void CollisionWorld::Add(ColliderProxy& proxy) {
  // The serial outlives Remove, so a collider that comes back keeps its place in the order of
  // results.
  if (proxy.serial == 0) proxy.serial = ++lastSerial_;
  ++proxy.activations;
  // A start left from an earlier activation would make a sweep from the old place to the new one.
  proxy.sweepStart.reset();
  if (proxy.collider->swept) swept_.push_back(&proxy);
  Queue(proxy);
}

void CollisionWorld::Remove(ColliderProxy& proxy) {
  RemoveLeaves(proxy);
  std::erase(swept_, &proxy);
  if (std::exchange(proxy.queued, false)) std::erase(queue_, &proxy);
}

void CollisionWorld::Queue(ColliderProxy& proxy) {
  if (!std::exchange(proxy.queued, true)) queue_.push_back(&proxy);
}

void CollisionWorld::CatchUp() {
  for (ColliderProxy* proxy : queue_) Place(*proxy);
  queue_.clear();
}

// A tree that has grown leaf by leaf is lopsided. Bullet's running repair goes by addresses, so it would not replay.
void CollisionWorld::RebuildWornTrees() {
  for (int layer = 0; layer < PhysicsSettings::kLayers; ++layer) {
    const int leaves = trees_[layer].m_leaves;
    // A tree built whole at 20 leaves is worn at 41, or after 161 counted moves while it still has
    // 20. Wear starts at zero leaves, so a tree that has reached kSmallTree counts as worn the
    // first time.
    const bool worn = leaves > 2 * wear_[layer].leaves || wear_[layer].moves > kMovesPerLeaf * leaves;
    if (leaves < kSmallTree || !worn) continue;
    trees_[layer].optimizeTopDown(kPairedLeaves);
    wear_[layer] = {leaves, 0};
  }
}

void CollisionWorld::RemoveLeaves(ColliderProxy& proxy) {
  for (Piece& piece : proxy.pieces) {
    if (piece.leaf) trees_[proxy.layer].remove(std::exchange(piece.leaf, nullptr));
  }
}

void CollisionWorld::Place(ColliderProxy& proxy) {
  const Collider& collider = *proxy.collider;
  const Object& object = collider.Owner();
  if (proxy.reshaped || proxy.scale != object.WorldScale() || proxy.layer != object.layer) {
    // Leaves point into the pieces and hang in the tree of the old layer, so they must go before
    // either is replaced.
    RemoveLeaves(proxy);
    proxy.pieces = ShapePieces(collider);
    proxy.scale = object.WorldScale();
    proxy.layer = object.layer;
  }
  proxy.reshaped = proxy.queued = false;
  proxy.center = collider.WorldCenter();
  ++proxy.placings;
  PlacePieces(collider, proxy.pieces);

  btDbvt& tree = trees_[proxy.layer];
  for (Piece& piece : proxy.pieces) {
    piece.proxy = &proxy;
    // Reaches back to where the sweep began, so that a fast collider is found along its whole way.
    // Travel() reads the center set above.
    piece.bounds = BoundsOf(piece.convex, -proxy.Travel());
    // Bullet's update() widens the volume it is handed, so it gets a copy and the piece keeps its
    // tight bounds.
    btDbvtVolume roomy = piece.bounds;
    if (piece.leaf) {
      if (tree.update(piece.leaf, roomy, ToBullet(proxy.Travel() * 2.0f), kLeafSlack)) ++wear_[proxy.layer].moves;
    } else {
      piece.leaf = tree.insert(roomy, &piece);
    }
  }
}

CollisionWorld::Pieces CollisionWorld::Within(const btDbvtVolume& bounds, LayerMask mask) {
  CatchUp();
  PieceCollector collector;
  for (int layer = 0; layer < PhysicsSettings::kLayers; ++layer) {
    if (mask.Has(layer) && !trees_[layer].empty()) trees_[layer].collideTV(trees_[layer].m_root, bounds, collector);
  }
  std::erase_if(collector.pieces, [&](const Piece* piece) { return !Intersect(piece->bounds, bounds); });
  return std::move(collector.pieces);
}

CollisionWorld::Pieces CollisionWorld::Along(const Vec3& from, const Vec3& to, LayerMask mask) {
  CatchUp();
  PieceCollector collector;
  for (int layer = 0; layer < PhysicsSettings::kLayers; ++layer) {
    if (!mask.Has(layer) || trees_[layer].empty()) continue;
    btDbvt::rayTest(trees_[layer].m_root, ToBullet(from), ToBullet(to), collector);
  }
  return std::move(collector.pieces);
}

std::vector<CollisionWorld::PiecePair> CollisionWorld::Pairs(const PhysicsSettings& settings) {
  CatchUp();
  RebuildWornTrees();
  PairCollector collector;
  for (int a = 0; a < PhysicsSettings::kLayers; ++a) {
    // Starting at a visits each pair of layers once, which is enough because the matrix is filled
    // in both directions.
    for (int b = a; b < PhysicsSettings::kLayers && !trees_[a].empty(); ++b) {
      if (settings.matrix[a].Has(b)) trees_[a].collideTTpersistentStack(trees_[a].m_root, trees_[b].m_root, collector);
    }
  }
  return std::move(collector.pairs);
}

void CollisionWorld::BeginNewSweeps() {
  for (ColliderProxy* proxy : swept_) {
    if (!proxy->sweepStart) proxy->collider->SweepFromHere();
  }
}

void CollisionWorld::RestartSweeps() {
  // Counts from the center of the last placing, so Travel() is zero until the collider is placed
  // again.
  for (ColliderProxy* proxy : swept_) proxy->sweepStart = proxy->center;
}

}  // namespace engine
