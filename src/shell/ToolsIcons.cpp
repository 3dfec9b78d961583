// Tools: icon sprites of Icon rows and the icon ids of owned things.

#include "platform/core/Checked.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"

namespace Tools {

namespace {

template <class Row>
int IconIdOf(const std::vector<Row>& rows, int id) {
    const Row* row = Rows::FindById(rows, id);
    return row ? row->IconId : 0;
}

}  // namespace

// With no sheet named there is no sprite to show.
std::string IconSprite(const ::Icon& row) {
    if (row.Picture.empty()) return {};
    return row.Picture + "/" + std::to_string(row.Name);
}

std::string ToIcon(int position) {
    return IconSprite(eng::At(DataManager::_Instance->icon, position, "Icon"));
}

std::string PlayerAccoutIcon(int id) {
    const ::Icon* row = Rows::FindById(DataManager::_Instance->icon, id);
    return row ? IconSprite(*row) : std::string();
}

int PlayerAccoutCar(int id) {
    return IconIdOf(DataManager::_Instance->car, id);
}
int PlayerAccoutSuit(int id) {
    return IconIdOf(DataManager::_Instance->suit, id);
}
int PlayerAccoutPet(int id) {
    return IconIdOf(DataManager::_Instance->pet, id);
}
int PlayerAccoutBack(int id) {
    return IconIdOf(DataManager::_Instance->back, id);
}
int PlayerAccoutWepon(int id) {
    return IconIdOf(DataManager::_Instance->weapon, id);
}
int PlayerAccoutTool(int id) {
    return IconIdOf(DataManager::_Instance->tool, id);
}

}  // namespace Tools
