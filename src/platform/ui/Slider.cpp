/*
 * Passes each value it stores through Clean, which clamps it and rounds it if asked. Loading and
 * SetValueWithoutNotify store silently; pointer, range and whole-number changes go through
 * SetValue, which fires onValueChanged only when the cleaned value differs.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace eng {

void Slider::VisitFields(FieldVisitor& visitor) {
    visitor.Field("interactable", interactable);
    visitor.Field("minValue", min_);
    visitor.Field("maxValue", max_);
    visitor.Field("wholeNumbers", whole_);
    visitor.Field("value", value_);
    // Cleaned last, as it depends on the range and wholeNumbers read above.
    value_ = Clean(value_);
}

float Slider::Clean(float value) const {
    // The ends may be given in reverse, but clamp needs them ordered; it would also let NaN
    // through.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (std::isnan(value)) value = lo;
    value = std::clamp(value, lo, hi);
    return whole_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float cleaned = Clean(value);
    if (cleaned == value_) return;
    value_ = cleaned;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clean(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min, max_ = max;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    SetValue(value_);
}

float Slider::normalizedValue() const {
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::FollowPointer(const PointerEvent& e) {
    if (!interactable) return;
    auto rect = RectTransform::ScreenRectOf(object());
    if (!rect || rect->width <= 0) return;
    float t = std::clamp((e.position.x - rect->x) / rect->width, 0.0f, 1.0f);
    // A quarter of the way along 10 to 20 gives 12.5, or 13 with whole numbers.
    SetValue(min_ + (max_ - min_) * t);
}

}  // namespace eng

ENG_REGISTER(eng::Slider)
