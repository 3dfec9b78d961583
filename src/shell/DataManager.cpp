/*
 * Startup and analytics relay for the shell's data object: Awake publishes the instance, keeps it
 * across scene loads, sets the frame rate and starts the services, while the level and name calls
 * pass on to the analytics client.
 */
#include "shell/DataManager.h"

#include "home/VideoTools.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/scene/Registry.h"
#include "platform/services/Analytics.h"
#include "shell/ShellSettings.h"
#include "shell/UiManager.h"

ENG_REGISTER(DataManager)

eng::Ref<DataManager> DataManager::_Instance;

// Any other value falls back instead of being rounded: 59 and the default 0 both give 30.
int DataManager::FrameRateFor(int fps) {
    return (fps == 60 || fps == 45) ? fps : 30;
}

void DataManager::Awake() {
    _Instance = this;
    eng::Engine& engine = eng::Engine::Current();
    engine.scene().KeepAcrossLoads(gameObject());
    engine.SetTargetFrameRate(FrameRateFor(Fps));
    ShellSettings::ReadFrom(engine.device().DataDir());
    Tools::StartRewardedVideos();
}

void DataManager::LvUp() {
    // Reads the level from the hub's record, so UiManager::_Instance must be set before this runs.
    ReportLevelToAnalytics(UiManager::_Instance->PlayerRecord().LV);
}

void DataManager::SetName(const std::string& name) {
    ReportNameToAnalytics(name);
}

void DataManager::ReportLevelToAnalytics(int level) {
    eng::Analytics::Current().SetLevel(level);
}

void DataManager::ReportNameToAnalytics(const std::string& name) {
    eng::Analytics::Current().SetAccountName(name);
}
