/*
 * Keeps each item listed under the hashed cells its bounds cover, or in the large list when there
 * are too many. Build compares each new cell range with the stored one and relists only what
 * differs. Removal relies on the stored range being exactly the one used at insertion.
 */
#include "platform/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace eng {

SpatialGrid::CellRange SpatialGrid::Cells(glm::vec2 lo, glm::vec2 hi) {
    // Floor keeps negatives apart from cell 0: -1 falls in cell -1, 9 in cell 2. Clamping comes
    // before the cast because an out-of-range float to int is undefined.
    auto cell = [](float v) { return int(std::clamp(std::floor(v / kCellSize), -1.0e6f, 1.0e6f)); };
    return CellRange{cell(lo.x), cell(lo.y), cell(hi.x), cell(hi.y)};
}

uint32_t SpatialGrid::Bucket(int x, int z) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(z) * 19349663u;
    return h & ((1u << kBucketBits) - 1u);
}

template <class G>
void SpatialGrid::ForEachBucket(const CellRange& r, G&& g) {
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) g(Bucket(x, z));
}

void SpatialGrid::Insert(int index, const CellRange& r) {
    auto put = [index](std::vector<int>& list) {
        list.insert(std::upper_bound(list.begin(), list.end(), index), index);
    };
    if (r.Large())
        put(large_);
    else
        ForEachBucket(r, [&](uint32_t b) { put(buckets_[b]); });
}

void SpatialGrid::Remove(int index, const CellRange& r) {
    auto take = [index](std::vector<int>& list) {
        auto at = std::lower_bound(list.begin(), list.end(), index);
        // Takes one copy per cell, matching Insert when two cells of an item share a bucket.
        if (at != list.end() && *at == index) list.erase(at);
    };
    if (r.Large())
        take(large_);
    else
        ForEachBucket(r, [&](uint32_t b) { take(buckets_[b]); });
}

void SpatialGrid::Build(const std::vector<WorldShape>& shapes) {
    if (buckets_.empty()) buckets_.resize(size_t(1) << kBucketBits);
    const size_t count = shapes.size();
    if (stamps_.size() < count) stamps_.resize(count, 0);
    // Dropped items must leave the lists before the resize discards their ranges.
    for (size_t i = count; i < itemCount_; ++i) Remove(int(i), ranges_[i]);
    ranges_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const WorldShape& s = shapes[i];
        const CellRange r = Cells({s.min.x, s.min.z}, {s.max.x, s.max.z});
        if (i < itemCount_) {
            if (r == ranges_[i]) continue;
            Remove(int(i), ranges_[i]);
        }
        Insert(int(i), r);
        ranges_[i] = r;
    }
    itemCount_ = count;
}

}  // namespace eng
