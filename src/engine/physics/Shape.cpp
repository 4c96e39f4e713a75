/*
 * Answers overlap and segment questions for circles, capsules and boxes with Chipmunk's collision
 * routines. The factories turn degenerate input into a simpler shape, so the point count alone
 * decides which library shape is built. Touch and Enter compare bounds first and build the
 * library's form only for pairs that pass.
 */
#include "engine/physics/Shape.h"

#include <chipmunk/chipmunk.h>

extern "C" {
#include <chipmunk/chipmunk_structs.h>
}

namespace zen {
namespace {

// Edges shorter than this have no usable normal.
constexpr float kThinnest = 1e-3F;

cpVect ToLibrary(Vec2 v) { return cpv(v.x, v.y); }

}  // namespace

/// The library's form of a shape. It lives on the stack, so that a query allocates nothing.
class Shape::Solid {
 public:
  explicit Solid(const Shape& shape) {
    static cpBody storage;
    static cpBody* const body = cpBodyInit(&storage, 1, 1);  // shapes need one; it stays at the origin
    std::array<cpVect, 4> points{};
    std::ranges::transform(shape.mPoints, points.begin(), ToLibrary);
    if (shape.mCount == 1) {
      mShape = &cpCircleShapeInit(&mCircle, body, shape.mRadius, points[0])->shape;
    } else if (shape.mCount == 2) {
      mShape = &cpSegmentShapeInit(&mSegment, body, points[0], points[1], shape.mRadius)->shape;
    } else {
      // The raw form takes the points as given and builds no hull, so they must already be convex
      // and counter-clockwise.
      mShape = &cpPolyShapeInitRaw(&mPolygon, body, shape.mCount, points.data(), shape.mRadius)->shape;
    }
    // Collision routines read the transformed points that this fills in, so it must come before
    // any query.
    cpShapeUpdate(mShape, cpTransformIdentity);
  }
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;

  const cpShape* Get() const { return mShape; }

 private:
  union {
    cpCircleShape mCircle;
    cpSegmentShape mSegment;
    cpPolyShape mPolygon;
  };
  cpShape* mShape;
};

Shape Shape::Capsule(Vec2 from, Vec2 to, float radius) {
  return Distance(from, to) < kThinnest ? Circle(from, radius) : Shape({from, to}, 2, radius);
}

Shape Shape::Box(const Affine& toWorld, const Rect& rect) {
  const Vec2 centre = toWorld.Point(rect.Centre());
  const Vec2 x = toWorld.x * (rect.Size().x / 2);
  Vec2 y = toWorld.y * (rect.Size().y / 2);
  // A flat box becomes a line: with y near zero, it runs from centre - x to centre + x.
  if (Length(x) < kThinnest || Length(y) < kThinnest) return Capsule(centre - x - y, centre + x + y, 0);
  // A mirroring transform would turn the corners clockwise. With x = (2, 0) and y = (0, -1) the
  // cross product is -2, so y becomes (0, 1).
  if (Cross(x, y) < 0) y = -y;
  return {{centre - x - y, centre + x - y, centre + x + y, centre - x + y}, 4, 0};
}

Rect Shape::Bounds() const {
  Rect bounds{mPoints[0], mPoints[0]};
  for (int i = 1; i < mCount; ++i) bounds = bounds.Union({mPoints[i], mPoints[i]});
  return {bounds.min - mRadius, bounds.max + mRadius};
}

std::optional<Vec2> Shape::Touch(const Shape& other) const {
  if (!Bounds().Overlaps(other.Bounds())) return std::nullopt;
  const cpContactPointSet contacts = cpShapesCollide(Solid(*this).Get(), Solid(other).Get());
  if (contacts.count == 0) return std::nullopt;
  // Halfway between the first and last contact on the other shape; with one contact, both are the
  // same point.
  const cpVect point = cpvlerp(contacts.points[0].pointB, contacts.points[contacts.count - 1].pointB, 0.5);
  return Vec2(point.x, point.y);
}

std::optional<float> Shape::Enter(Vec2 from, Vec2 to) const {
  if (!Bounds().Overlaps({glm::min(from, to), glm::max(from, to)})) return std::nullopt;
  cpSegmentQueryInfo hit;
  if (!cpShapeSegmentQuery(Solid(*this).Get(), ToLibrary(from), ToLibrary(to), 0, &hit)) return std::nullopt;
  return static_cast<float>(hit.alpha);
}

}  // namespace zen
