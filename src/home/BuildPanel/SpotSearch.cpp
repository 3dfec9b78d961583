/*
 * Walks a square spiral of cells outward from a start point and returns the first one that passes
 * a test. Run does the walking and StepFor turns the heading into a cell step, while Test asks the
 * physics world through downward sphere casts. A caller may pass its own test instead. The spot is
 * meaningful only when `found` is set.
 */
#include "home/BuildPanel/SpotSearch.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace {

constexpr uint32_t kGround = eng::LayerMask::Range(9, 11);
constexpr uint32_t kBuilt = eng::LayerMask::Range(12, 19);
constexpr uint32_t kGroundOrObject = eng::LayerMask::Range(9, 18);
const glm::vec3 kDown{0, -1, 0};

bool Hits(float x, float z, float radius, uint32_t mask) {
    return eng::Physics::Current()
        .SphereCast({x, SpotSearch::kCastFrom, z}, radius, kDown, SpotSearch::kCastLength, mask)
        .has_value();
}

// The spiral's next step from the pass's heading: a whole cell along the axis it points to.
glm::ivec2 StepFor(float heading, int A, int D) {
    const float rad = glm::radians(heading);
    const float c = std::cos(rad) * float(D), s = std::sin(rad) * float(D);
    // Comparing with A, half a step, absorbs the rounding of sine and cosine. With A = 2 and
    // heading 90, the sine part is about 4 and gives a step of 4, while the cosine part is near 0
    // and gives 0.
    const int sz = c > float(A) ? D : (c < -float(A) ? -D : 0);
    const int sx = s > float(A) ? D : (s < -float(A) ? -D : 0);
    return {sx, sz};
}

}  // namespace

bool SpotSearch::Test(float x, float z, int s) {
    if (s >= 1) {
        // The radius is slightly under the size, 1.8 for size 2, so something just touching the
        // edge does not block the cell.
        const float radius = float(std::abs(s)) - 0.2f;
        return Hits(x, z, radius, kGround) && !Hits(x, z, radius, kBuilt);
    }
    return Hits(x, z, 1, kGroundOrObject);
}

SpotSearch::Result SpotSearch::Run(int X0, int Z0, int s, int jiao, const CellTest& test) {
    const CellTest passes = test ? test : [s](int x, int z) { return Test(float(x), float(z), s); };
    const int A = std::abs(s), D = 2 * A;
    Result result;
    glm::ivec2 at{X0, Z0}, step{0, 0};
    // Without this return a failing cell would be tested again in every pass, 249500 times.
    if (A == 0) {
        // A size of 0 never moves off the start cell: one test tells all.
        result.tested = 1;
        result.found = passes(X0, Z0);
        result.spot = at;
        return result;
    }
    float heading = 0;
    for (int r = 1; r <= kPasses; ++r) {
        // Pass 1 tests nothing and pass 2 tests the start cell, as the step is still zero. With A
        // = 2 and a turn of 90, a start at (10, 10) continues to (14, 10), (14, 6), (10, 6) and
        // (6, 6). Each step is computed after a test, so a pass's first move still follows the
        // previous heading.
        for (int t = 0; t < r / 2; ++t) {
            at += step;
            ++result.tested;
            if (passes(at.x, at.y)) {
                result.found = true;
                result.spot = at;
                return result;
            }
            if (at.x - X0 > kGiveUp && at.y - Z0 > kGiveUp) {
                eng::Log::Debug(s >= 1 ? "没空间" : "没东西");
                return result;
            }
            step = StepFor(heading, A, D);
        }
        heading += float(jiao);
        if (heading >= 360) heading -= 360;
        if (heading <= -360) heading += 360;
    }
    return result;
}
