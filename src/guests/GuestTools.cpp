#include "guests/GuestTools.h"

#include "shell/DataManager.h"

namespace Tools {

std::vector<glm::vec3> ShopNpcLeve(int str) {
    const DataManager& tables = *DataManager::_Instance;
    std::vector<glm::vec3> route;
    for (const ::Inn& inn : tables.inn) {
        if (inn.Id != str) continue;
        for (const ::InnWay& way : tables.innway)
            if (way.Id == inn.OutWay) route.emplace_back(way.WayX, way.WayY, way.WayZ);
    }
    return route;
}

}  // namespace Tools
