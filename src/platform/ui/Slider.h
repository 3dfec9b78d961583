#pragma once
// A horizontal slider: value between minValue and maxValue (whole numbers when asked), set by
// code or by pressing and dragging along its rectangle (left is minValue). onValueChanged
// fires whenever the value changes, whether code or the player changed it.

#include "platform/scene/Script.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ValueEvent.h"

namespace eng {

class Slider : public Script {
    ENG_COMPONENT(Slider, Script)

    bool interactable = true;
    ValueEvent<float> onValueChanged;
    void VisitFields(FieldVisitor& visitor) override;

    float value() const { return value_; }
    void SetValue(float value);
    // Without the event (restoring a saved setting into the widget).
    void SetValueWithoutNotify(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool whole);
    // Where the value lies in the range, 0..1 (what the renderer fills).
    float normalizedValue() const;

    unsigned pointerHandlers() const override {
        return kPointerDown | kBeginDrag | kDrag | kEndDrag;
    }
    void OnPointerDown(const PointerEvent& e) override { FollowPointer(e); }
    void OnDrag(const PointerEvent& e) override { FollowPointer(e); }

private:
    float Clean(float value) const;
    void FollowPointer(const PointerEvent& e);

    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_ = false;
};

}  // namespace eng
