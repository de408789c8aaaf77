#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// The world is flat, so Recast is shown a model of it: a floor, and a ceiling too low to pass under wherever something
// stands. Unlike the things' own faces, that leaves no walkable island inside a large one.
constexpr float kCellHeight = 1;
constexpr float kCeiling = 3.5f;
constexpr int kHeadroomCells = 5;

constexpr float kMostCells = 4e6f;
constexpr int kLeastRegionCells = 16;
constexpr int kMergedRegionCells = 400;
constexpr float kEdgeErrorCells = 1.1f;
constexpr int kLongestEdgeCells = 40;
constexpr int kSearchNodes = 4096;
constexpr unsigned short kWalkableFlag = 1;

void Require(bool succeeded, const char* problem = "the navigation mesh could not be built") {
  if (!succeeded) throw std::runtime_error(problem);
}

void CreateField(rcContext& context, const NavMeshPlan& plan, rcHeightfield& field) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const NavMeshPlan::Outline& outline : plan.border.empty() ? plan.floors : std::vector(1, plan.border)) {
    for (const Vec2& corner : outline) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  }
  const Vec2 cells = glm::ceil((high - low) / plan.cellSize);
  Require(cells.x * cells.y <= kMostCells, "the ground is too large for a navigation mesh");
  const Vec3 from(low.x, 0, low.y);
  const Vec3 to(high.x, 2 * kCeiling, high.y);
  Require(rcCreateHeightfield(&context, field, static_cast<int>(cells.x), static_cast<int>(cells.y), &from.x, &to.x,
                              plan.cellSize, kCellHeight));
}

void Draw(rcContext& context, const NavMeshPlan::Outline& outline, float height, unsigned char area,
          rcHeightfield& field) {
  const auto corner = [&](std::size_t i) { return Vec3(outline[i].x, height, outline[i].y); };
  for (std::size_t i = 2; i < outline.size(); ++i) {
    const Vec3 triangle[] = {corner(0), corner(i - 1), corner(i)};
    Require(rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x, area, field));
  }
}

// Row by row: the border's crossings of a row pair up into the stretches that lie inside.
void ClearOutsideBorder(const NavMeshPlan::Outline& border, rcHeightfield& field) {
  std::vector<float> crossings;
  for (int row = 0; row < field.height; ++row) {
    const float z = field.bmin[2] + (static_cast<float>(row) + 0.5f) * field.cs;
    crossings.clear();
    for (std::size_t i = 0; i < border.size(); ++i) {
      const Vec2& a = border[i];
      const Vec2& b = border[(i + 1) % border.size()];
      if ((a.y > z) != (b.y > z)) crossings.push_back(glm::mix(a.x, b.x, (z - a.y) / (b.y - a.y)));
    }
    std::ranges::sort(crossings);
    for (int column = 0; column < field.width; ++column) {
      const float x = field.bmin[0] + (static_cast<float>(column) + 0.5f) * field.cs;
      const bool inside = (std::ranges::lower_bound(crossings, x) - crossings.begin()) % 2 == 1;
      if (!inside) field.spans[column + row * field.width] = nullptr;
    }
  }
}

void FindOpenGround(rcContext& context, const NavMeshPlan& plan, rcCompactHeightfield& open) {
  rcHeightfield field;
  CreateField(context, plan, field);
  for (const auto& floor : plan.floors) Draw(context, floor, kCellHeight / 2, RC_WALKABLE_AREA, field);
  for (const auto& outline : plan.blocked) Draw(context, outline, kCeiling, RC_NULL_AREA, field);
  rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, field);
  if (!plan.border.empty()) ClearOutsideBorder(plan.border, field);
  Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 0, field, open));
  Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(plan.agentRadius / plan.cellSize)), open));
}

void BuildPolygons(const NavMeshPlan& plan, rcPolyMesh& polygons) {
  rcContext context(false);
  rcCompactHeightfield open;
  FindOpenGround(context, plan, open);
  Require(rcBuildDistanceField(&context, open));
  Require(rcBuildRegions(&context, open, 0, kLeastRegionCells, kMergedRegionCells));
  rcContourSet contours;
  Require(rcBuildContours(&context, open, kEdgeErrorCells, kLongestEdgeCells, contours));
  Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
  std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
  for (int i = 0; i < polygons.nverts; ++i) polygons.verts[3 * i + 1] = 0;
}

}  // namespace

NavMesh::NavMesh(const NavMeshPlan& plan) {
  Require(!plan.floors.empty(), "there is no ground to walk on");
  rcPolyMesh polygons;
  BuildPolygons(plan, polygons);
  Require(polygons.npolys > 0, "there is no room to walk");

  dtNavMeshCreateParams parameters{};
  parameters.verts = polygons.verts;
  parameters.vertCount = polygons.nverts;
  parameters.polys = polygons.polys;
  parameters.polyAreas = polygons.areas;
  parameters.polyFlags = polygons.flags;
  parameters.polyCount = polygons.npolys;
  parameters.nvp = polygons.nvp;
  parameters.cs = polygons.cs;
  parameters.ch = polygons.ch;
  parameters.buildBvTree = true;
  rcVcopy(parameters.bmin, polygons.bmin);
  rcVcopy(parameters.bmax, polygons.bmax);

  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&parameters, &data, &size));
  Require(dtStatusSucceed(mesh_.init(data, size, DT_TILE_FREE_DATA)));
  Require(dtStatusSucceed(query.init(&mesh_, kSearchNodes)));
}

std::optional<NavMesh::Spot> NavMesh::Nearest(const Vec3& point, float reach) const {
  const Vec3 flat = Flat(point);
  // Most points are on the mesh or beside it, where a small search is enough.
  for (const float radius : {std::min(reach, 1.0f), reach}) {
    const Vec3 extent(radius, 1, radius);
    Spot spot;
    query.findNearestPoly(&flat.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
    spot.point.y = 0;
    if (spot.polygon != 0 && glm::distance(spot.point, flat) <= radius) return spot;
  }
  return std::nullopt;
}

}  // namespace engine
