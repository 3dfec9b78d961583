#pragma once
// The broad phase: a uniform grid over the ground plane (x, z), brought up to date from the
// world bounds each time the physics syncs. Cells hash into a fixed table of buckets, each
// listing its items in ascending order; an update moves only the items whose cells changed, so
// a step in which few things cross a cell boundary costs little more than reading the bounds.
// Bounds that span many cells (the ground) are kept in a short list that every query visits.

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

    // Item i is shapes[i]; the grid then holds exactly these items.
    void Build(const std::vector<WorldShape>& shapes);

    // Calls f(index) once for every item whose cells meet the rectangle lo..hi (x, z); items
    // are candidates only, their bounds still need testing.
    template <class F>
    void Visit(glm::vec2 lo, glm::vec2 hi, F&& f);

private:
    struct CellRange {
        int x0, z0, x1, z1;
        int64_t Count() const { return int64_t(x1 - x0 + 1) * int64_t(z1 - z0 + 1); }
        bool Large() const { return Count() > kMaxCellsPerItem; }
        bool operator==(const CellRange&) const = default;
    };
    static CellRange Cells(glm::vec2 lo, glm::vec2 hi);
    static uint32_t Bucket(int x, int z);
    template <class G>
    static void ForEachBucket(const CellRange& r, G&& g);
    void Insert(int index, const CellRange& r);
    void Remove(int index, const CellRange& r);
    bool Fresh(int index);

    static constexpr int kBucketBits = 12;
    // Bucket b's items in ascending order, an item once for each of its cells hashing there.
    std::vector<std::vector<int>> buckets_;
    std::vector<int> large_;         // ascending
    std::vector<CellRange> ranges_;  // the cells item i is listed under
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
    if (buckets_.empty()) return;
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z)
            for (int i : buckets_[Bucket(x, z)])
                if (Fresh(i)) f(i);
}

inline bool SpatialGrid::Fresh(int index) {
    if (stamps_[size_t(index)] == stamp_) return false;
    stamps_[size_t(index)] = stamp_;
    return true;
}

}  // namespace eng
