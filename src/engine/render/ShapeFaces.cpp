/*
 * Turns a shape's numbers into flat polygons wound anticlockwise as seen from outside. PlainFaces
 * picks the builder by kind: the round shapes go through Lathe, which turns a profile about Y,
 * while Box and Slab make their own faces. FacesOf then tapers the result over its height. Each
 * builder secures the winding its own way: Box tests its faces, Lathe relies on the direction of
 * the profile, and Slab first puts its outline in order.
 */
#include "engine/render/ShapeFaces.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/Bounds.h"

namespace engine {
namespace {

using Faces = std::vector<ShapeFace>;
using Outline = std::vector<Vec2>;

constexpr float kFullTurn = glm::two_pi<float>();

template <class Change>
void MoveCorners(Faces& faces, Change change) {
  for (ShapeFace& face : faces) std::ranges::transform(face, face.begin(), change);
}

Vec3 SizeOf(const std::vector<float>& numbers) {
  // A single number serves for all three axes.
  return numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

Outline Pairs(const std::vector<float>& numbers, std::size_t first) {
  Outline pairs;
  // A number left over without a partner is dropped.
  for (std::size_t i = first; i + 1 < numbers.size(); i += 2) pairs.emplace_back(numbers[i], numbers[i + 1]);
  return pairs;
}

Faces Box(const Vec3& size, float wantedBevel) {
  const Vec3 half = size * 0.5f;
  // At most half the shortest side, where opposite bevels meet: a box of 4, 1, 4 with a wanted
  // bevel of 0.8 gets 0.5.
  const float bevel = std::min({wantedBevel, half.x, half.y, half.z});
  Faces faces;
  for (int axis = 0; axis < 3; ++axis) {
    const int second = (axis + 1) % 3;
    const int third = (axis + 2) % 3;
    // The corner with those signs, on the face across `faceAxis`.
    const auto corner = [&](float a, float b, float c, int faceAxis) {
      Vec3 signs;
      signs[axis] = a;
      signs[second] = b;
      signs[third] = c;
      // Starts from a box smaller by the bevel and steps out along one axis, so each corner of the
      // box becomes three points. With half sizes of 1 and a bevel of 0.2, the all-positive corner
      // on the X face is (1, 0.8, 0.8).
      Vec3 point = signs * (half - bevel);
      point[faceAxis] += signs[faceAxis] * bevel;
      return point;
    };
    for (const float a : {-1.0f, 1.0f}) {
      faces.push_back({corner(a, -1, -1, axis), corner(a, 1, -1, axis), corner(a, 1, 1, axis), corner(a, -1, 1, axis)});
      if (bevel <= 0) continue;
      for (const float b : {-1.0f, 1.0f}) {
        // The strip between the faces across `axis` and `second`. As the axes go round, each pair
        // of them comes up once, which gives 12 strips for 12 edges.
        faces.push_back(
            {corner(a, b, -1, axis), corner(a, b, 1, axis), corner(a, b, 1, second), corner(a, b, -1, second)});
        // The triangles at the eight corners are made on the first axis only, or each would appear
        // three times.
        if (axis > 0) continue;
        for (const float c : {-1.0f, 1.0f})
          faces.push_back({corner(a, b, c, 0), corner(a, b, c, 1), corner(a, b, c, 2)});
      }
    }
  }
  for (ShapeFace& face : faces) {
    // The box is convex about the origin, so a face points outward when its normal agrees with any
    // of its own points.
    if (glm::dot(NormalOf(face), face[0]) < 0) std::ranges::reverse(face);
  }
  return faces;
}

// Turns a profile of radius and height about Y, with a flat side toward +Z.
Faces Lathe(const Outline& profile, int sides, bool open) {
  const auto corner = [&](const Vec2& ring, int side) {
    // The remainder makes the last side end on exactly the points where the first began. The half
    // step puts corners at 45, 135, 225 and 315 degrees for 4 sides, so a side and not an edge
    // faces +Z.
    const float angle = (static_cast<float>(side % sides) + 0.5f) * kFullTurn / static_cast<float>(sides);
    return Vec3(ring.x * std::sin(angle), ring.y, ring.x * std::cos(angle));
  };
  Faces faces;
  ShapeFace bottom;
  ShapeFace top;
  for (int side = 0; side < sides; ++side) {
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
      // This order faces outward only while the profile runs upward along the outside.
      ShapeFace& face = faces.emplace_back(ShapeFace{corner(profile[i], side), corner(profile[i], side + 1),
                                                     corner(profile[i + 1], side + 1), corner(profile[i + 1], side)});
      // At radius 0 two neighbouring corners coincide, and the quad becomes a triangle.
      face.erase(std::unique(face.begin(), face.end()), face.end());
    }
    // Runs the other way round from `top`, so that it faces down.
    bottom.push_back(corner(profile.front(), sides - side));
    top.push_back(corner(profile.back(), side));
  }
  if (!open && profile.front().x > 0) faces.push_back(bottom);
  if (!open && profile.back().x > 0) faces.push_back(top);
  return faces;
}

Faces Ball(const Vec3& radii, int sides) {
  // 12 sides give 8 bands. With fewer than 2 the profile would have no point off the axis.
  const int bands = std::max(2, sides * 2 / 3);
  // Both poles are written out, since a computed sine of half a turn is not quite 0 and Lathe
  // merges only equal corners.
  Outline profile{{0, -1}};
  for (int i = 1; i < bands; ++i) {
    const float angle = kFullTurn / 2 * static_cast<float>(i) / static_cast<float>(bands);
    profile.emplace_back(std::sin(angle), -std::cos(angle));
  }
  profile.emplace_back(0, 1);
  Faces faces = Lathe(profile, sides, true);
  MoveCorners(faces, [&](const Vec3& point) { return point * radii; });
  return faces;
}

Outline CylinderProfile(float radius, float height, float wantedBevel) {
  const float half = height / 2;
  const float bevel = std::min({wantedBevel, radius, half});
  if (bevel <= 0) return {{radius, -half}, {radius, half}};
  // From bottom to top, as Lathe needs: radius 1, height 2 and bevel 0.25 give (0.75, -1), (1,
  // -0.75), (1, 0.75), (0.75, 1).
  return {{radius - bevel, -half}, {radius, bevel - half}, {radius, half - bevel}, {radius - bevel, half}};
}

Faces Rod(const ModelShape& shape) {
  const std::vector<float>& n = shape.numbers;
  const Vec3 from(n[2], n[3], n[4]);
  const Vec3 to(n[5], n[6], n[7]);
  // The quarter turn about X lays the lathe's +Y along +Z, which LookRotation then aims at the far
  // end.
  const Quat aim = LookRotation(to - from) * FromAngles({90, 0, 0});
  Faces faces = Lathe({{n[0], 0}, {n[1], glm::distance(from, to)}}, shape.sides, shape.open);
  MoveCorners(faces, [&](const Vec3& point) { return from + aim * point; });
  return faces;
}

float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
  // Twice the signed area of the triangle, above 0 when a, b, c run anticlockwise: (0, 0), (1, 0),
  // (0, 1) gives 1.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Cuts one convex corner after another off an anticlockwise outline.
std::vector<std::array<Vec2, 3>> Triangulate(Outline outline) {
  std::vector<std::array<Vec2, 3>> triangles;
  for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    const Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
    const Vec2 b = outline[i];
    const Vec2 c = outline[(i + 1) % outline.size()];
    const auto inTheWay = [&](const Vec2& p) {
      // Corners are compared by value, so a second point at the same place does not block the cut.
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    // Below 0 the corner is hollow. A straight one, at 0, may be cut too and leaves a triangle
    // with no area.
    if (Turn(a, b, c) < 0 || std::ranges::any_of(outline, inTheWay)) {
      ++i;
      continue;
    }
    triangles.push_back({a, b, c});
    // Back to the first corner, since a cut can free corners that were passed over. A full round
    // without a cut ends the loop.
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
  }
  return triangles;
}

Faces Slab(Outline outline, float depth) {
  float area = 0;
  // Twice the signed area as a fan from the first point; in a hollow outline the parts outside
  // count negative and cancel out. Triangulate and the side walls both need it anticlockwise.
  for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);

  const float z = depth / 2;
  Faces faces;
  for (const auto& [a, b, c] : Triangulate(outline)) {
    faces.push_back({{a, z}, {b, z}, {c, z}});
    faces.push_back({{c, -z}, {b, -z}, {a, -z}});
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2& next = outline[(i + 1) % outline.size()];
    faces.push_back({{outline[i], -z}, {next, -z}, {next, z}, {outline[i], z}});
  }
  return faces;
}

Faces PlainFaces(const ModelShape& shape) {
  const std::vector<float>& n = shape.numbers;
  switch (shape.kind) {
    case ModelShape::Kind::Box: return Box(SizeOf(n), shape.bevel);
    case ModelShape::Kind::Ball: return Ball(SizeOf(n), shape.sides);
    case ModelShape::Kind::Cylinder: return Lathe(CylinderProfile(n[0], n[1], shape.bevel), shape.sides, shape.open);
    case ModelShape::Kind::Cone: return Lathe({{n[0], -n[1] / 2}, {0, n[1] / 2}}, shape.sides, shape.open);
    case ModelShape::Kind::Rod: return Rod(shape);
    case ModelShape::Kind::Torus:
      // A ring with four corners, up the outside and down the inside, so that the inner faces
      // point into the hole. The first point is repeated to close it, and it counts as open
      // because caps would cover the hole.
      return Lathe({{n[0], -n[1]}, {n[0] + n[1], 0}, {n[0], n[1]}, {n[0] - n[1], 0}, {n[0], -n[1]}}, shape.sides, true);
    case ModelShape::Kind::Lathe: return Lathe(Pairs(n, 0), shape.sides, shape.open);
    case ModelShape::Kind::Slab: return Slab(Pairs(n, 1), n[0]);
  }
  return {};
}

}  // namespace

std::vector<ShapeFace> FacesOf(const ModelShape& shape) {
  Faces faces = PlainFaces(shape);
  Bounds bounds;
  for (const ShapeFace& face : faces) {
    for (const Vec3& point : face) bounds.Include(point);
  }
  // A flat shape has no height to taper over, and the division below would be by 0.
  if (shape.taper == Vec2(1) || bounds.Size().y <= 0) return faces;
  MoveCorners(faces, [&](const Vec3& point) {
    // The taper is the scale at the top, and the bottom keeps its size: with 0.5, a point halfway
    // up is scaled by 0.75.
    const Vec2 factor = glm::mix(Vec2(1), shape.taper, (point.y - bounds.min.y) / bounds.Size().y);
    return point * Vec3(factor.x, 1, factor.y);
  });
  return faces;
}

Vec3 NormalOf(const ShapeFace& face) {
  Vec3 sum(0);
  // Each cross product is as long as twice its triangle's area, so slivers hardly sway the sum and
  // repeated points add nothing.
  for (std::size_t i = 2; i < face.size(); ++i) sum += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
  return Normalized(sum);
}

}  // namespace engine
