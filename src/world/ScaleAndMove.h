#pragma once
// The main camera's scripted glide and turn toward targets that cutscenes and the building mode
// set. A glide or a turn ends on its target once the rest is within one step, so it never
// overshoots or waits for an exact match.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/scene/Script.h"

class ScaleAndMove : public eng::Script {
    ENG_SCRIPT(ScaleAndMove, eng::Script)
public:
    static constexpr float kArrived = 0.1f;

    bool istrue = false;
    bool isPlot = false;
    float speedplot = 0;
    glm::vec3 destination{0.0f};
    bool RotisPlot = false;
    float Rotspeedplot = 0;
    glm::vec3 Rotdestination{0.0f};
    glm::vec3 oldPosition{0.0f};
    glm::quat oldrotation{1, 0, 0, 0};
    glm::vec3 endPosition{0.0f};
    float cameray = 0;
    float distance = 45;
    float speedTwo = 5;
    std::string tag = "BeiJiChuan";

    void Start() override;
    void LateUpdate() override;
    void BackRS();
    // One frame of the glide and of the turn, over `seconds`.
    void Step(float seconds);

    ENG_FIELDS(istrue, speedplot, Rotspeedplot, distance, speedTwo, tag)
    ENG_METHODS(BackRS)

private:
    void Glide(float seconds);
    void Turn();
};
