/*
 * Creates the clouds under the layer object and hands each to a YunFei script that moves it. Start
 * publishes the layer through the hub's Yun, and a flying cloud calls Next on the layer to keep
 * the stream going.
 */
#include "world/YunCeng.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"
#include "world/YunFei.h"

ENG_REGISTER(YunCeng)

void YunCeng::Start() {
    if (UiManager::_Instance) UiManager::_Instance->Yun = gameObject();
}

void YunCeng::Init() {
    Launch({0, 0, 0});
}

void YunCeng::Next() {
    Launch({-100, 0, 0});
}

void YunCeng::Launch(const glm::vec3& local) {
    eng::Object* cloud = eng::Instantiate(kCloud, gameObject());
    if (!cloud) return;
    cloud->SetLocalPosition(local);
    // The cloud is given the layer so that it can ask for its successor.
    cloud->AddComponent<YunFei>()->Init(gameObject());
}

void YunCeng::Over() {
    for (const auto& cloud : gameObject()->children()) eng::Destroy(cloud.get());
}
