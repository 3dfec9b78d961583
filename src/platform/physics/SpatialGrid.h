#pragma once
// The broad phase: a uniform grid over the ground plane (x, z), rebuilt from the world bounds
// each time the physics syncs. Cells hash into a fixed table filled by a counting sort, so a
// rebuild allocates nothing once warm. Bounds that span many cells (the ground) are kept in a
// short list that every query visits.

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/WorldShape.h"

namespace eng {

class SpatialGrid {
public:
    static constexpr float kCellSize = 4.0f;
    static constexpr int kMaxCellsPerItem = 16;
    static constexpr int kMaxCellsPerQuery = 1024;

    void Build(const std::vector<WorldShape>& shapes);

    // Calls f(index) once for every item whose cells meet the rectangle lo..hi (x, z); items
    // are candidates only, their bounds still need testing.
    template <class F>
    void Visit(glm::vec2 lo, glm::vec2 hi, F&& f);

private:
    struct CellRange {
        int x0, z0, x1, z1;
        int64_t Count() const { return int64_t(x1 - x0 + 1) * int64_t(z1 - z0 + 1); }
    };
    static CellRange Cells(glm::vec2 lo, glm::vec2 hi);
    static uint32_t Bucket(int x, int z);
    bool Fresh(int index);

    static constexpr int kBucketBits = 12;
    std::vector<uint32_t> starts_;  // bucket i's items are entries_[starts_[i] .. starts_[i+1])
    std::vector<int> entries_;
    std::vector<int> large_;
    std::vector<CellRange> ranges_;
    std::vector<uint32_t> fill_;
    std::vector<uint32_t> stamps_;
    uint32_t stamp_ = 0;
    size_t itemCount_ = 0;
};

template <class F>
void SpatialGrid::Visit(glm::vec2 lo, glm::vec2 hi, F&& f) {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    CellRange r = Cells(lo, hi);
    if (r.Count() > kMaxCellsPerQuery) {
        for (size_t i = 0; i < itemCount_; ++i) f(int(i));
        return;
    }
    for (int i : large_)
        if (Fresh(i)) f(i);
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            uint32_t b = Bucket(x, z);
            for (uint32_t k = starts_[b]; k < starts_[b + 1]; ++k)
                if (Fresh(entries_[k])) f(entries_[k]);
        }
}

inline bool SpatialGrid::Fresh(int index) {
    if (stamps_[size_t(index)] == stamp_) return false;
    stamps_[size_t(index)] = stamp_;
    return true;
}

}  // namespace eng
