/*
 * Finds the square chunks of land around the camera's focus, has workers paint them and lists
 * those in view for drawing. Show starts the visible chunks first, then the ones just outside the
 * view, and only then waits for the visible ones, so that they are painted in parallel. Chunks
 * stay in a map by their place, and each is painted once from a shared copy of the fields.
 */
#include "engine/render/Ground.h"

#include "engine/base/Workers.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kSightInChunks = 4;  // each way from the camera's focus; the fog has closed in long before

// In chunks: one that would meet the view if it were this much wider each way is painted ahead.
constexpr float kAheadChunks = 1;

}  // namespace

void Ground::Describe(Schema<Ground>& schema) { FIELDS(schema, colors, blotchSize, size, areas, patches, paths); }

// The order of the lists matters, as a plain area can only undo what came before it. A point 10
// inside a lake and 2 inside an island painted over it goes from -10 to 2.
float Ground::Clearance(const Vec3& point) const {
  const Vec3 local = Owner().ToLocal(point);
  float clearance = std::numeric_limits<float>::max();
  for (const auto* regions : {&areas, &patches, &paths}) {
    for (const GroundRegion& region : *regions) {
      if (regions == &paths || region.surface != GroundSurface::Plain) {
        clearance = std::min(clearance, region.Distance({local.x, local.z}));
      } else if (regions == &areas) {  // an island is dry, whatever it is painted over
        clearance = std::max(clearance, -region.Distance({local.x, local.z}));
      }
    }
  }
  return clearance;
}

int Ground::Intricacy() const {
  int count = static_cast<int>(colors.size());
  for (const auto* regions : {&areas, &patches, &paths}) {
    for (const GroundRegion& region : *regions) count += region.Intricacy();
  }
  return count;
}

void Ground::Show(DrawList& list) const {
  constexpr float kSide = GroundChunk::kSide;
  const Vec3 focus = Owner().ToLocal(list.view.focus);
  // Rounds down and not toward zero: a local x of -1 lies in chunk -1.
  const IVec2 middle = glm::floor(Vec2(focus.x, focus.z) / kSide);
  IVec2 first = middle - kSightInChunks;
  IVec2 last = middle + kSightInChunks;
  if (size != Vec2(0)) {
    // A size of 40 gives 1.25, rounded up to 2, so chunks -2 to 1 are allowed.
    const IVec2 half = glm::ceil(size / (2 * kSide));
    first = glm::max(first, -half);
    last = glm::min(last, half - 1);
  }
  std::shared_ptr<const GroundLook> look;
  std::vector<std::pair<Chunk*, Mat4>> shown;
  std::vector<std::pair<int, int>> ahead;
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      const Mat4 matrix = Owner().WorldMatrix() * Compose(Vec3(x, 0, z) * kSide, kNoRotation, Vec3(kSide));
      if (list.view.frustum.Meets(Bounds{Vec3(0), Vec3(1, 0, 1)}.Transformed(matrix))) {
        // The pointer stays good while more chunks are added, since a std::map does not move its
        // elements.
        shown.emplace_back(&Start({x, z}, look), matrix);
      } else if (list.view.frustum.Meets(
                     Bounds{Vec3(-kAheadChunks, 0, -kAheadChunks), Vec3(1 + kAheadChunks, 0, 1 + kAheadChunks)}
                         .Transformed(matrix))) {
        ahead.emplace_back(x, z);
      }
    }
  }
  for (const std::pair<int, int>& place : ahead) Start(place, look);  // after those that this picture waits for
  for (auto& [chunk, matrix] : shown) {
    // Waits for the worker if need be. The textures are made here because that needs the GL
    // context, which the painting does not.
    if (!chunk->painted) chunk->painted = std::make_shared<const GroundChunk>(chunk->painting.get());
    list.ground.push_back({chunk->painted.get(), matrix});
  }
}

Ground::Chunk& Ground::Start(std::pair<int, int> place, std::shared_ptr<const GroundLook>& look) const {
  Chunk& chunk = chunks_[place];
  if (chunk.painted || chunk.painting.valid()) return chunk;
  // Copied at most once in a Show, and not at all if no chunk has to be started.
  if (!look) look = std::make_shared<const GroundLook>(GroundLook{colors, blotchSize, areas, patches, paths});
  const Vec2 corner = Vec2(place.first, place.second) * GroundChunk::kSide;
  chunk.painting = Workers::Shared().Run([look, corner] { return GroundChunk::PaintSquare(*look, corner); });
  return chunk;
}

}  // namespace engine
