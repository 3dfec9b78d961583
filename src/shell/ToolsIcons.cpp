// Tools: the icon ids of owned things.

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
