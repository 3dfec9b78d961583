#pragma once
// One item of a recycling list filled from code rather than a table: a number, a name and a
// colour.

#include <glm/glm.hpp>
#include <string>

struct UserData {
    int num = 0;
    std::string name;
    glm::vec4 color{1.0f};
};
