#pragma once
// The main camera's scripted glide and turn toward targets that cutscenes and the building mode
// set. A glide or a turn ends on its target once the rest is within one step, so it never
// overshoots or waits for an exact match.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/scene/Ref.h"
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
    int layerMask = 0;  // layer bits, set by a template
    eng::Ref<eng::Object> bolltransform;  // the building selected in building mode
    glm::vec3 offset{0.0f};
    glm::vec2 startFingerPos{0.0f};
    bool startPosFlag = true;
    glm::vec2 mowFingerPos{0.0f};
    float xMoveDistabce = 0, yMobeDistabce = 0;
    int backValue = 0;

    void Start() override;
    void LateUpdate() override;
    void BackRS();
    // One frame of the glide and of the turn, over `seconds`.
    void Step(float seconds);

    // Touch and mouse helpers that nothing calls.
    // Orbits `target` about the world's up axis; the secondary button pans, the primary turns.
    void camerarotate(eng::Object* target);
    // Whether two fingers moved apart.
    static bool isEnlarge(glm::vec2 oP1, glm::vec2 oP2, glm::vec2 nP1, glm::vec2 nP2);
    // Whether the ray through the screen point hits a collider tagged `tag` on `layerMask`.
    bool isRayHit(glm::vec2 mousePosition);
    // Whether touch 0 or touch 1 moved this frame.
    static bool moveMultiTouch();
    // The direction of finger 0 from where it went down: -1/1 across, 1/-1 up and down.
    int judueFinger();

    ENG_FIELDS(istrue, speedplot, Rotspeedplot, distance, speedTwo, tag, layerMask)
    ENG_METHODS(BackRS)

private:
    void Glide(float seconds);
    void Turn();
};
