// Tools: the language texts.

#include "platform/core/Checked.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"

namespace Tools {

std::string StrHin(int id) {
    for (const ::Language& row : DataManager::_Instance->language)
        if (row.Id == id) return row.StrShow;
    return "404";
}

const std::string& StrAt(int position) {
    return eng::At(DataManager::_Instance->language, position, "Language").StrShow;
}

}  // namespace Tools
