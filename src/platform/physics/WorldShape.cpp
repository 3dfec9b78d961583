/*
 * Answers casts and overlaps by rejecting on world bounds first, then comparing a distance between
 * cores with the summed radii. Box against box uses separating axes and a thin ray against a box
 * without radius uses slabs; other pairs go through ClosestCorePoint and a numeric search. The
 * factories compute the bounds once, so a shape whose fields change later carries outdated bounds.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace eng {
namespace {

constexpr int kSearchSteps = 64;
// Slack in world units, so that shapes which just meet still count as touching despite rounding.
constexpr float kTouch = 1e-5f;

// Golden-section search for the minimum of a convex function on [lo, hi].
template <class F>
float ConvexMinimum(F&& f, float lo, float hi) {
    const float g = 0.6180339887f;
    // On [0, 1] the probes sit at 0.382 and 0.618. If the left one is lower, hi becomes 0.618 and
    // the old 0.382 is exactly the new right probe, so each step needs just one new evaluation.
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < kSearchSteps && hi - lo > 1e-7f; ++i) {
        if (f1 <= f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - g * (hi - lo), f1 = f(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + g * (hi - lo), f2 = f(x2);
        }
    }
    return f1 <= f2 ? x1 : x2;
}

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment of no length acts as a point, which avoids dividing by zero.
    if (len2 <= 0) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Entry and exit of a ray through an axis-aligned box; false when it misses.
bool SlabRange(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi,
               float& tEnter, float& tExit, int* enterAxis = nullptr) {
    // The range may be negative when the box lies behind the origin; callers clip it.
    tEnter = -std::numeric_limits<float>::infinity();
    tExit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab never crosses its planes, so it either stays between them
        // throughout or misses.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The latest entry over the axes is the real one, and its axis names the face crossed.
        if (t1 > tEnter) {
            tEnter = t1;
            if (enterAxis) *enterAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    return true;
}

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const WorldShape& s, const WorldShape& t) {
    glm::vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = s.axes[i];
    for (int i = 0; i < 3; ++i) axes[n++] = t.axes[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Nearly parallel edges give a cross product close to zero, which cannot be
            // normalised; the face axes already cover that case. Unit length matters because
            // kTouch is compared along the axis.
            glm::vec3 c = glm::cross(s.axes[i], t.axes[j]);
            if (glm::dot(c, c) > 1e-10f) axes[n++] = glm::normalize(c);
        }
    glm::vec3 between = t.a - s.a;
    for (int k = 0; k < n; ++k) {
        const glm::vec3& axis = axes[k];
        float rs = 0, rt = 0;
        for (int i = 0; i < 3; ++i) {
            rs += s.half[i] * std::abs(glm::dot(s.axes[i], axis));
            rt += t.half[i] * std::abs(glm::dot(t.axes[i], axis));
        }
        // One axis with a gap proves separation. Two boxes of half extent 0.5 with centres 1 apart
        // still touch; at 1.1 they part.
        if (std::abs(glm::dot(between, axis)) > rs + rt + kTouch) return false;
    }
    return true;
}

// Nearest approach of a segment to a shape's core.
float SegmentCoreDistance(const glm::vec3& a, const glm::vec3& b, const WorldShape& t) {
    // Distance to a convex core is convex along a straight line, which is what ConvexMinimum
    // needs.
    auto at = [&](float u) { return t.CoreDistance(a + (b - a) * u); };
    return at(ConvexMinimum(at, 0.0f, 1.0f));
}

}  // namespace

WorldShape WorldShape::Point(const glm::vec3& p, float radius) {
    WorldShape s;
    s.core = Core::Point;
    s.a = s.b = p;
    s.radius = radius;
    s.ComputeBounds();
    return s;
}

WorldShape WorldShape::Segment(const glm::vec3& a, const glm::vec3& b, float radius) {
    WorldShape s;
    s.core = Core::Segment;
    s.a = a;
    s.b = b;
    s.radius = radius;
    s.ComputeBounds();
    return s;
}

WorldShape WorldShape::Box(const glm::vec3& centre, const glm::mat3& axes, const glm::vec3& half) {
    WorldShape s;
    s.core = Core::Box;
    s.a = s.b = centre;
    s.axes = axes;
    // Negative half extents would reverse the clamp limits in ClosestCorePoint.
    s.half = glm::abs(half);
    s.ComputeBounds();
    return s;
}

void WorldShape::ComputeBounds() {
    // Each box axis adds its absolute reach, so a unit half extent box turned 45 degrees about y
    // reaches 1.414 in x. Points and boxes have a equal to b, so one formula serves all cores.
    glm::vec3 extent(radius);
    if (core == Core::Box)
        for (int i = 0; i < 3; ++i) extent += glm::abs(axes[i]) * half[i];
    min = glm::min(a, b) - extent;
    max = glm::max(a, b) + extent;
}

glm::vec3 WorldShape::ClosestCorePoint(const glm::vec3& p) const {
    switch (core) {
        case Core::Point:
            return a;
        case Core::Segment:
            return ClosestOnSegment(p, a, b);
        case Core::Box: {
            glm::vec3 d = p - a, q = a;
            for (int i = 0; i < 3; ++i)
                q += axes[i] * std::clamp(glm::dot(d, axes[i]), -half[i], half[i]);
            return q;
        }
    }
    return a;
}

float WorldShape::CoreDistance(const glm::vec3& p) const {
    return glm::length(p - ClosestCorePoint(p));
}

bool WorldShape::BoundsOverlap(const WorldShape& o) const {
    return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
}

std::optional<CastContact> WorldShape::Cast(const glm::vec3& origin, const glm::vec3& dir,
                                            float maxDistance, float castRadius) const {
    float reach = radius + castRadius;
    float tEnter, tExit;
    int enterAxis = 0;
    // Growing the bounds by the cast radius lets the moving sphere be treated as its centre. The
    // range found also keeps the search finite when maxDistance is infinite.
    if (!SlabRange(origin, dir, min - glm::vec3(castRadius), max + glm::vec3(castRadius), tEnter,
                   tExit))
        return std::nullopt;
    float lo = std::max(0.0f, tEnter), hi = std::min(maxDistance, tExit);
    if (lo > hi) return std::nullopt;

    // This must precede the box branch, which rejects a negative entry distance and would miss a
    // start inside.
    if (CoreDistance(origin) <= reach + kTouch) return CastContact{0, origin, -dir};

    if (core == Core::Box && reach <= 0) {
        // A ray against a box: slabs in the box's own frame give the face it enters.
        glm::mat3 toLocal = glm::transpose(axes);
        // The axes are orthonormal, so the transpose is the inverse and lengths are kept:
        // distances found in the box's frame hold in the world.
        glm::vec3 o = toLocal * (origin - a), d = toLocal * dir;
        if (!SlabRange(o, d, -half, half, tEnter, tExit, &enterAxis)) return std::nullopt;
        if (tEnter < 0 || tEnter > maxDistance) return std::nullopt;
        // Moving towards positive along the axis enters the low face, whose normal points to
        // negative.
        glm::vec3 normal = axes[enterAxis] * (d[enterAxis] > 0 ? -1.0f : 1.0f);
        return CastContact{tEnter, origin + dir * tEnter, normal};
    }

    // Distance from the moving centre to the core, less the reach, is convex along the path:
    // find its lowest point, then the first place it reaches zero before that.
    auto gap = [&](float t) { return CoreDistance(origin + dir * t) - reach; };
    float tMin = ConvexMinimum(gap, lo, hi);
    // Even the closest approach stays out of reach, so the cast passes by.
    if (gap(tMin) > kTouch) return std::nullopt;
    float outside = lo, inside = tMin;
    // Halving keeps the outer end clear and the inner end touching. With reach 1, a core point 5
    // ahead and 0.6 aside, the range 4 to 5 narrows through 4.5 and 4.25 to 4.2.
    for (int i = 0; i < kSearchSteps && inside - outside > 1e-6f; ++i) {
        float mid = 0.5f * (outside + inside);
        (gap(mid) > 0 ? outside : inside) = mid;
    }
    glm::vec3 centre = origin + dir * inside;
    glm::vec3 q = ClosestCorePoint(centre);
    glm::vec3 away = centre - q;
    // A centre lying on the core itself has no outward direction, so the normal falls back to
    // facing the cast.
    glm::vec3 normal = glm::dot(away, away) > 1e-12f ? glm::normalize(away) : -dir;
    // Only the shape's own radius is added, which puts the point on its surface, not at the moving
    // sphere's centre.
    return CastContact{inside, q + normal * radius, normal};
}

bool Overlaps(const WorldShape& s, const WorldShape& t) {
    if (!s.BoundsOverlap(t)) return false;
    using Core = WorldShape::Core;
    float reach = s.radius + t.radius + kTouch;
    // With box pairs settled here, the choice below leaves p as a point or segment.
    if (s.core == Core::Box && t.core == Core::Box) return BoxesOverlap(s, t);
    // Put the simpler core first: a point or a segment against whatever the other is.
    const WorldShape& p = (s.core == Core::Box) ? t : s;
    const WorldShape& q = (s.core == Core::Box) ? s : t;
    if (p.core == Core::Point) return q.CoreDistance(p.a) <= reach;
    return SegmentCoreDistance(p.a, p.b, q) <= reach;
}

}  // namespace eng
