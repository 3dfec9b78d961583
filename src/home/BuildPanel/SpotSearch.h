#pragma once
// Where the building menu puts a new building: a square spiral of cells 2A apart around the
// ground point at the screen's centre, A being the building's placement size. Buildings and
// boxes (size 1 or more) need ground under a sphere of their size and nothing built in it;
// other objects need only something under a sphere of radius 1.

#include <functional>
#include <glm/glm.hpp>

class SpotSearch {
public:
    static constexpr int kPasses = 999;
    static constexpr float kCastFrom = 20, kCastLength = 50;
    static constexpr int kGiveUp = 50;  // units past the start in both +x and +z

    struct Result {
        bool found = false;
        glm::ivec2 spot{0};  // world x and z
        int tested = 0;      // cells tested, the start cell included
    };

    // Whether a cell takes the building; Test by default.
    using CellTest = std::function<bool(int x, int z)>;

    // Searches from (X0, Z0) for a building of placement size `s`, the spiral turning by `jiao`
    // degrees (90 or -90) after each leg.
    static Result Run(int X0, int Z0, int s, int jiao, const CellTest& test = {});
    // Whether the cell at (x, z) takes a building of placement size `s`.
    static bool Test(float x, float z, int s);
};
