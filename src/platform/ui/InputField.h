#pragma once
// A one-line text entry. A tap focuses it (the event system sends it what is typed); a tap
// elsewhere or Return ends the edit. characterLimit counts characters (UTF-8 code points);
// 0 means no limit. The caret is a character index into text, for the window to draw while
// focused. onValueChanged fires on every change of text, by typing or by SetText;
// onEndEdit when an edit ends.

#include <string>

#include "platform/scene/Script.h"
#include "platform/ui/ValueEvent.h"

namespace eng {

class InputField : public Script {
    ENG_COMPONENT(InputField, Script)

    bool interactable = true;
    std::string placeholder;
    int characterLimit = 0;
    ValueEvent<std::string> onValueChanged;
    ValueEvent<std::string> onEndEdit;
    void VisitFields(FieldVisitor& visitor) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }

    // Called by the event system.
    void BeginEdit();
    void EndEdit();
    void Type(std::string_view utf8);
    void Backspace();

    void OnDisable() override;

private:
    void Changed();

    std::string text_;
    bool focused_ = false;
    int caret_ = 0;
};

}  // namespace eng
