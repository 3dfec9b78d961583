#include "progression/ProgressionTools.h"

#include "shell/DataManager.h"
#include "shell/Rows.h"

namespace Tools {

const ::Level* PlayerLvMaxExp(int lv) {
    return Rows::FindBy(DataManager::_Instance->level, &::Level::Lv, lv);
}

}  // namespace Tools
