#pragma once
// A collider as it stands in the world this step: a core (a point, a segment or an oriented box)
// grown by a radius. A sphere is a point with a radius, a capsule a segment with a radius, a box
// an oriented box with none. Every query reduces to "how far is this point from the core", which
// is convex for all three, so casts and overlaps share one small set of routines.

#include <glm/glm.hpp>
#include <optional>

namespace eng {

struct CastContact {
    float distance = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

struct WorldShape {
    enum class Core { Point, Segment, Box };
    Core core = Core::Point;
    glm::vec3 a{0.0f};     // the point, the segment's first end, or the box's centre
    glm::vec3 b{0.0f};     // the segment's second end
    glm::mat3 axes{1.0f};  // box: unit axes as columns
    glm::vec3 half{0.0f};  // box: half extents along the axes
    float radius = 0;
    glm::vec3 min{0.0f}, max{0.0f};  // world bounds

    static WorldShape Point(const glm::vec3& p, float radius);
    static WorldShape Segment(const glm::vec3& a, const glm::vec3& b, float radius);
    static WorldShape Box(const glm::vec3& centre, const glm::mat3& axes, const glm::vec3& half);

    glm::vec3 ClosestCorePoint(const glm::vec3& p) const;
    float CoreDistance(const glm::vec3& p) const;
    bool BoundsOverlap(const WorldShape& other) const;

    // A sphere of `castRadius` (0: a ray) moved from `origin` along the unit `direction`.
    // A start that already touches the shape is a contact at distance 0, normal against the
    // direction: a placement check must see what it starts in.
    std::optional<CastContact> Cast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance, float castRadius) const;

private:
    void ComputeBounds();
};

// Whether two shapes touch or overlap.
bool Overlaps(const WorldShape& s, const WorldShape& t);

}  // namespace eng
