/*
 * Animates one object through static state: Scaling and MovePanel record a target and raise a
 * flag, and each CD call advances what is flagged until it ends itself. Both starters write the
 * same Object, so starting one also redirects the other if it is still running.
 */
#include "shell/InterfaceTool.h"

#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float kGrowFrom = 0.95f;
constexpr float kTurnFrom = 5.0f;
constexpr float kTurnStep = 0.2f;  // degrees a step, whatever the frame time
constexpr float kStopDistance = 1.2f;

}  // namespace

void InterfaceTool::Scaling(eng::Object* scaLingObjet, int str) {
    if (str == kGrow) {
        // The object stays invisible until the first step, which shows it just above 0.95: with a
        // 0.016 s step the scale becomes 0.958. The remaining 0.05 at half speed takes about 0.1
        // s.
        if (scaLingObjet) scaLingObjet->SetLocalScale(glm::vec3(0));
        SizeObjet = kGrowFrom;
    } else if (str == kShrink) {
        SizeObjet = 1;
    } else if (str == kTurn) {
        SizeObjet = kTurnFrom;
    } else {
        return;
    }
    Object = scaLingObjet;
    isScaling = str;
    isObjectScaling = true;
}

void InterfaceTool::MovePanel(eng::Object* scaLingObjet, glm::vec3 Destination, glm::vec3 Orig) {
    Object = scaLingObjet;
    Destina = Destination;
    Origin = Orig;
    isMovePanelTransform = true;
}

void InterfaceTool::CD(float seconds) {
    eng::Object* target = Object.get();
    if (!target) {
        // Its object went with its scene: nothing is left to animate.
        isObjectScaling = false;
        isMovePanelTransform = false;
        return;
    }
    if (isObjectScaling) {
        if (isScaling == kTurn) {
            // From 5 degrees this takes about 25 steps, so its duration depends on the frame rate.
            SizeObjet -= kTurnStep;
            if (SizeObjet <= 0) {
                isObjectScaling = false;
                // The identity rotation, so that no leftover fraction of a step remains.
                target->SetLocalRotation(glm::quat(1, 0, 0, 0));
            } else {
                target->SetLocalEulerAngles({0, 0, SizeObjet});
            }
        } else if (isScaling == kShrink) {
            SizeObjet -= seconds;
            if (SizeObjet <= 0) {
                isObjectScaling = false;
                // Clamped before it is applied, since a negative scale would mirror the object.
                SizeObjet = 0;
            }
            target->SetLocalScale(glm::vec3(SizeObjet));
        } else if (isScaling == kGrow) {
            SizeObjet += seconds * 0.5f;
            if (SizeObjet >= 1) {
                isObjectScaling = false;
                SizeObjet = 1;
            }
            target->SetLocalScale(glm::vec3(SizeObjet));
        }
    }
    if (isMovePanelTransform) {
        // The offset is turned by the object's rotation, so it follows the object's own axes. A
        // Destina of 10 along x with a 0.1 s step moves it by 0.5.
        target->SetPosition(target->position() + target->rotation() * (Destina * seconds * 0.5f));
        if (glm::distance(target->position(), Origin) < kStopDistance) isMovePanelTransform = false;
    }
}

void InterfaceTool::Reset() {
    isScaling = 0;
    SizeObjet = 0;
    isObjectScaling = false;
    Object = nullptr;
    isMovePanelTransform = false;
    Destina = glm::vec3(0);
    Origin = glm::vec3(0);
}
