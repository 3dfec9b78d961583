/*
 * Applies the player's settings (volumes, camera effects and camera angle) and offers quitting and
 * a return to the arrival point. A change goes into the player's record and takes effect at once;
 * the two volume handlers also write the account list straight away, while the effect and camera
 * switches make no save of their own. Refresh copies the record back into the widgets, with Type
 * holding the effect setting, 1 for on.
 */
#include "home/SetPanel/SetPanelCtrl.h"

#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "home/SetPanel/SetPanelManager.h"
#include "home/SetPanel/SetPanelView.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/scene/Registry.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/CameraEffects.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/AccountFile.h"

ENG_REGISTER(SetPanelCtrl)

namespace {

constexpr int kHomeMap = 100;  // the map a scene without a Map row counts as

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("settings: no hub in the scene");
    return *UiManager::_Instance;
}

::Archive& Record() {
    return Hub().PlayerRecord();
}

// A volume is written at once: the whole account list, as the file holds it.
void SaveAccountList() {
    const DataManager* holder = DataManager::_Instance.get();
    if (!holder) return;
    if (auto text = AccountFile::ToText(holder->acc))
        Tools::Save(std::string(AccountFile::kFileName), *text);
}

}  // namespace

// Effects count as on until Refresh reads the stored setting.
void SetPanelCtrl::Init() {
    SetPanelmanager = GetComponent<SetPanelManager>();
    Type = 1;
}

SetPanelView* SetPanelCtrl::View() const {
    return SetPanelmanager ? SetPanelmanager->SetPanelview.get() : nullptr;
}

void SetPanelCtrl::Refresh() {
    const ::Archive& r = Record();
    Type = r.Eff;
    SetEffText();
    SetPanelView* view = View();
    if (!view) return;
    // The handlers are bound already: a stored volume unlike the widget's writes itself back.
    if (view->SoundSlider) view->SoundSlider->SetValue(r.Sound);
    if (view->MusicSlider) view->MusicSlider->SetValue(r.Music);
}

void SetPanelCtrl::SetEffText() {
    SetPanelView* view = View();
    if (view && view->EffText)
        view->EffText->text = Tools::StrAt(Type == 1 ? kEffectsOnText : kEffectsOffText);
}

// The volume goes to three places: the record for saving, the hub's Music, and the audio source on
// the canvas, if there is one.
void SetPanelCtrl::MusicSlider() {
    SetPanelView* view = View();
    if (!view || !view->MusicSlider) return;
    const float value = view->MusicSlider->value();
    Record().Music = value;
    UiManager& hub = Hub();
    hub.Music = value;
    if (hub.Canvas)
        if (auto* music = hub.Canvas->GetComponent<eng::AudioSource>()) music->SetVolume(value);
    SaveAccountList();
}

void SetPanelCtrl::SoundSlider() {
    SetPanelView* view = View();
    if (!view || !view->SoundSlider) return;
    const float value = view->SoundSlider->value();
    Record().Sound = value;
    Hub().Sound = value;  // the next effect plays at it; nothing playing changes
    SaveAccountList();
}

// Any value but 1 switches to 1, so a stored number other than 0 and 1 is brought back into range.
void SetPanelCtrl::SetEff() {
    Type = Type == 1 ? 0 : 1;
    CameraEffects::Main().ApplySetting(Type);
    Record().Eff = Type;
    SetEffText();
}

void SetPanelCtrl::Back() {
    gameObject()->SetActive(false);
}

void SetPanelCtrl::Quit() {
    Tools::SaveAccountInPlay();
    eng::Engine::Current().device().RequestQuit();
}

void SetPanelCtrl::Mgc() {
    UiManager& hub = Hub();
    eng::Object* camera = hub.MGC ? hub.MGC->Find("Main Camera") : nullptr;
    const bool toSide = Mc == 1;
    Mc = toSide ? 0 : 1;
    Record().Tra = Mc;
    if (camera) {
        camera->SetLocalPosition(toSide ? glm::vec3(21, 30, 0) : glm::vec3(14.93f, 30, 14.93f));
        camera->SetLocalEulerAngles(toSide ? glm::vec3(55, 270, 0) : glm::vec3(55, 225, 0));
    }
    SetEffText();
}

// The scene's name gives its Map row, and that row's Id gives the Convey row with the position; a
// scene with no Map row uses Id 100. Without a Convey row or a player the panel still closes and
// nobody moves.
void SetPanelCtrl::GoHome() {
    Back();
    const DataManager& tables = *DataManager::_Instance;
    const std::string& scene = eng::Engine::Current().scenes().activeSceneName();
    const ::Map* map = Rows::FindBy(tables.map, &::Map::MapRes, scene);
    const int mapId = map ? map->Id : kHomeMap;
    const ::Convey* arrival = Rows::FindBy(tables.convey, &::Convey::MapId, mapId);
    UiManager& hub = Hub();
    if (!arrival || !hub.player) return;
    hub.player->SetPosition(glm::vec3(arrival->PosX, arrival->PosY, arrival->PosZ));
}
