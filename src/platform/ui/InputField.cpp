/*
 * Edits a UTF-8 string at its end: Type appends, Backspace removes the last character, and the
 * caret stays after the last code point. Both need BeginEdit() first and an interactable field,
 * while SetText works at any time. These three update text_ and caret_ before calling Changed(),
 * so listeners see the new state.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/EventSystem.h"

namespace eng {
namespace {

bool IsContinuation(char c) {
    // UTF-8 bytes after a character's first have the form 10xxxxxx, so counting the other bytes
    // counts characters.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CodePoints(std::string_view s) {
    int n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The first `count` code points of s.
std::string_view Prefix(std::string_view s, int count) {
    size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        // Stops at the first byte of the character after the last one kept, so no character is
        // split: "aéb" with count 2 keeps 3 bytes.
        if (!IsContinuation(s[i]) && n++ == count) break;
    }
    return s.substr(0, i);
}

}  // namespace

void InputField::VisitFields(FieldVisitor& visitor) {
    visitor.Field("interactable", interactable);
    visitor.Field("text", text_);
    visitor.Field("placeholder", placeholder);
    visitor.Field("characterLimit", characterLimit);
    caret_ = CodePoints(text_);
}

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text = std::string(Prefix(text, characterLimit));
    if (text == text_) return;
    text_ = std::move(text);
    caret_ = CodePoints(text_);
    Changed();
}

void InputField::BeginEdit() {
    focused_ = true;
    caret_ = CodePoints(text_);
}

void InputField::EndEdit() {
    // A second call does nothing, so onEndEdit fires once per edit.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
    if (!focused_ || !interactable) return;
    // A limit of 10 with 8 characters present leaves room for 2; further input is dropped.
    int room = characterLimit > 0 ? characterLimit - CodePoints(text_) : CodePoints(utf8);
    if (room <= 0) return;
    std::string_view added = Prefix(utf8, room);
    if (added.empty()) return;
    text_ += added;
    caret_ = CodePoints(text_);
    Changed();
}

void InputField::Backspace() {
    if (!focused_ || !interactable || text_.empty()) return;
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(text_[end])) --end;
    text_.erase(end);
    caret_ = CodePoints(text_);
    Changed();
}

void InputField::OnDisable() {
    if (!focused_) return;
    if (auto* engine = Engine::CurrentOrNull();
        engine && EventSystem::Of(*engine).focused() == this)
        EventSystem::Of(*engine).Focus(nullptr);
    else
        EndEdit();
}

void InputField::Changed() {
    onValueChanged.Invoke(text_);
}

}  // namespace eng

ENG_REGISTER(eng::InputField)
