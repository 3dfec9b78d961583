// The broad phase kept up to date step by step answers every query with the same candidates, in
// the same order, as a grid built afresh from the same bounds.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/physics/SpatialGrid.h"

namespace {

std::vector<int> Candidates(eng::SpatialGrid& grid, glm::vec2 lo, glm::vec2 hi) {
    std::vector<int> found;
    grid.Visit(lo, hi, [&](int i) { found.push_back(i); });
    return found;
}

}  // namespace

TEST(SpatialGrid, AnUpdatedGridAnswersAsOneBuiltAfresh) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-60, 60), nudge(-1.5f, 1.5f), size(0.2f, 3);
    std::vector<eng::WorldShape> shapes;
    for (int i = 0; i < 300; ++i)
        shapes.push_back(eng::WorldShape::Point({place(random), 0, place(random)}, size(random)));
    shapes.push_back(eng::WorldShape::Box({0, -0.5f, 0}, glm::mat3(1), {80, 0.5f, 80}));  // ground
    eng::SpatialGrid kept;
    for (int step = 0; step < 60; ++step) {
        // Most move a little, some jump, a few come and go, and one grows past the cell limit
        // and back.
        for (auto& s : shapes)
            if (s.core == eng::WorldShape::Core::Point)
                s = eng::WorldShape::Point(s.a + glm::vec3(nudge(random), 0, nudge(random)),
                                           s.radius);
        shapes[size_t(step * 7 % 300)] =
            eng::WorldShape::Point({place(random), 0, place(random)}, size(random));
        shapes[5] = eng::WorldShape::Point(shapes[5].a, step % 2 ? 20.0f : 1.0f);
        if (step % 3 == 0)
            shapes.push_back(eng::WorldShape::Point({place(random), 0, place(random)}, 1));
        if (step % 4 == 1) shapes.pop_back();
        if (step % 10 == 9) std::swap(shapes[20], shapes.back());  // a removal's swap

        kept.Build(shapes);
        eng::SpatialGrid fresh;
        fresh.Build(shapes);
        for (int q = 0; q < 40; ++q) {
            glm::vec2 lo{place(random), place(random)};
            glm::vec2 hi = lo + glm::vec2(size(random) * 4, size(random) * 4);
            ASSERT_EQ(Candidates(kept, lo, hi), Candidates(fresh, lo, hi))
                << "step " << step << ", query " << q;
        }
    }
    eng::SpatialGrid fresh;
    shapes.resize(10);
    kept.Build(shapes);
    fresh.Build(shapes);
    EXPECT_EQ(Candidates(kept, {-100, -100}, {100, 100}),
              Candidates(fresh, {-100, -100}, {100, 100}));
}
