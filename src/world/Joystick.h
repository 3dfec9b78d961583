#pragma once
// The floating on-screen stick: a press moves it under the finger, a drag moves its handle within
// `maxRadius`, and while it is held every fixed step sends the handle's offset (length at most 1)
// through OnValueChanged. The widget has the children "BackGround" and "BackGround/Handle".

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "platform/ui/ValueEvent.h"

class PlayerMoveAi;

class Joystick : public eng::Script {
    ENG_SCRIPT(Joystick, eng::Script)
public:
    using JoystickEvent = eng::ValueEvent<glm::vec2>;

    float maxRadius = 100;
    JoystickEvent OnValueChanged;
    eng::Ref<eng::Object> backGround;
    eng::Ref<eng::Object> handle;
    eng::Ref<eng::Object> direction;  // read and written by nothing
    glm::vec2 joysticValue{0.0f};

    bool IsDraging() const { return isDraging_; }
    void SetIsDraging(bool on) { isDraging_ = on; }

    void Awake() override;
    void FixedUpdate() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    void UpdateDirectionArrow(glm::vec2 position);
    void Fw();

    ENG_FIELDS(maxRadius)
    ENG_METHODS(Fw)

private:
    void StopFigure();
    // The figure this stick drives (its `end`), or nullptr.
    PlayerMoveAi* Linked() const;
    bool isDraging_ = false;
};
