// Tools: the language texts.

#include "platform/core/Checked.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"

namespace Tools {

// Searches by Id, where StrAt counts positions from 0: if the first row has Id 5, StrHin(5) and
// StrAt(0) give the same text. Both need a live DataManager.
std::string StrHin(int id) {
    const ::Language* row = Rows::FindById(DataManager::_Instance->language, id);
    return row ? row->StrShow : "404";
}

const std::string& StrAt(int position) {
    // The reference is to the table row's own string, so it must not outlive that row.
    return eng::At(DataManager::_Instance->language, position, "Language").StrShow;
}

void SetLabel(eng::Object* owner, const std::string& text) {
    if (!owner) return;
    if (auto* label = owner->FindComponent<eng::Text>("Text")) label->text = text;
}

std::string InputText(const eng::InputField* field) {
    return field ? field->text() : std::string{};
}

}  // namespace Tools
