// Tools: the language texts.

#include "platform/core/Checked.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"

namespace Tools {

std::string StrHin(int id) {
    const ::Language* row = Rows::FindById(DataManager::_Instance->language, id);
    return row ? row->StrShow : "404";
}

const std::string& StrAt(int position) {
    return eng::At(DataManager::_Instance->language, position, "Language").StrShow;
}

}  // namespace Tools
