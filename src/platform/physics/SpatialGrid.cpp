#include "platform/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace eng {

SpatialGrid::CellRange SpatialGrid::Cells(glm::vec2 lo, glm::vec2 hi) {
    auto cell = [](float v) { return int(std::clamp(std::floor(v / kCellSize), -1.0e6f, 1.0e6f)); };
    return CellRange{cell(lo.x), cell(lo.y), cell(hi.x), cell(hi.y)};
}

uint32_t SpatialGrid::Bucket(int x, int z) {
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(z) * 19349663u;
    return h & ((1u << kBucketBits) - 1u);
}

void SpatialGrid::Build(const std::vector<WorldShape>& shapes) {
    const uint32_t buckets = 1u << kBucketBits;
    itemCount_ = shapes.size();
    starts_.assign(buckets + 1, 0);
    large_.clear();
    if (stamps_.size() < shapes.size()) stamps_.resize(shapes.size(), 0);

    ranges_.resize(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        const WorldShape& s = shapes[i];
        ranges_[i] = Cells({s.min.x, s.min.z}, {s.max.x, s.max.z});
    }
    auto forEachCell = [](const CellRange& r, auto&& g) {
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) g(Bucket(x, z));
    };
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (ranges_[i].Count() > kMaxCellsPerItem) {
            large_.push_back(int(i));
            continue;
        }
        forEachCell(ranges_[i], [&](uint32_t b) { ++starts_[b + 1]; });
    }
    for (uint32_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
    entries_.resize(starts_[buckets]);
    fill_.assign(starts_.begin(), starts_.end() - 1);
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (ranges_[i].Count() > kMaxCellsPerItem) continue;
        forEachCell(ranges_[i], [&](uint32_t b) { entries_[fill_[b]++] = int(i); });
    }
}

}  // namespace eng
