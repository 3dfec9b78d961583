#pragma once
// An on/off switch: a tap flips isOn; onValueChanged fires whenever it changes, by tap or code.

#include "platform/scene/Script.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ValueEvent.h"

namespace eng {

class Toggle : public Script {
    ENG_COMPONENT(Toggle, Script)

    bool interactable = true;
    ValueEvent<bool> onValueChanged;
    void VisitFields(FieldVisitor& visitor) override;

    bool isOn() const { return on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { on_ = on; }

    unsigned pointerHandlers() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override {
        if (interactable) SetIsOn(!on_);
    }

private:
    bool on_ = false;
};

}  // namespace eng
