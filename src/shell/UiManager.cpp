#include "shell/UiManager.h"

#include <cstdint>

#include "guests/CarPark.h"
#include "guests/ShopDeal.h"
#include "home/BuildTools.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/render/Light.h"
#include "platform/scene/Registry.h"
#include "platform/sound/Audio.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/Text.h"
#include "player/PlayerTools.h"
#include "shell/BonePaths.h"
#include "shell/CameraEffects.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ShellSettings.h"
#include "shell/Tools.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/save/RecordLimits.h"
#include "world/SpawnTools.h"

ENG_REGISTER(UiManager)

eng::Ref<UiManager> UiManager::_Instance;

UiManager::UiManager()
    : WeaponRig(BonePaths::kWeaponRig),
      WeaponLeft(BonePaths::kWeaponLeft),
      BackObj(BonePaths::kBackObj),
      MainBody("character"),
      Mount("Bip001/hang_ride"),
      PlayerSpecial("Body/character/bone_crotch/bone_body/hang_middle"),
      ArcherRig(
          "Bip001/kuabu/Bip001 Spine/Bip001 Spine1/Bip001 Neck/jianbangyou/Bip001 R UpperArm/"
          "Bip001 R Forearm/Bip001 R Hand") {}

void UiManager::Awake() {
    _Instance = this;
    eng::Engine& engine = eng::Engine::Current();
    Canvas = engine.scene().Find("Canvas");
    a = engine.device().DeviceId();
    b = std::to_string(ShellSettings::LocalAccountNumber());
    // 43, not 45: a configured 45 keeps the 45 the holder set.
    if (DataManager::_Instance && DataManager::_Instance->Fps <= 43) engine.SetTargetFrameRate(30);
}

void UiManager::Start() {
    // The local clock in 100-ns units since the year 1, cut to its low 32 bits.
    const int64_t ticks = eng::Engine::Current().clock().NowLocal().ticks;
    eng::Random::Shared().Seed(static_cast<uint32_t>(static_cast<uint64_t>(ticks)));
    if (DataManager::_Instance) sun = DataManager::_Instance->sun;
    Init();
}

void UiManager::Init() {
    const std::string scene = eng::Engine::Current().scenes().activeSceneName();
    if (scene == "Initiate") {
        FindToast();  // the account panels' toasts
        IntoJson();
    } else if (scene != "Register") {
        RunWorldSceneSequence(scene);
    }
}

void UiManager::RunWorldSceneSequence(const std::string& sceneName) {
    eng::Scene& scene = eng::Engine::Current().scene();
    Broot = scene.Find("Brt");
    Sroot = scene.Find("Srt");
    Troot = scene.Find("Trt");
    FindToast();
    // What arose before there was a toast (a save file set aside at start-up) is told now.
    Tools::ShowPendingNotices();

    playerdata = Tools::PlayerCurretData();
    if (!playerdata) throw std::logic_error("world scene entered with no save slot in play");
    RecordLimits::Apply(*playerdata);
    ::Archive& record = PlayerRecord();
    if (record.MCar > 10) record.MCar = 10;
    playerdata->MapId = 100;
    Tools::RestoreT();
    Tools::Record();
    Tools::RestoreArchitecture();
    // Guests and cars are not saved: the inn's count and the parking must name only what this
    // scene holds.
    ShopDeal::SettleInn();
    CarPark::Settle();
    if (!playerdata->PlayerPlot.empty()) {
        IsYd = true;
    } else {
        IsYd = false;
        Tools::PlayerDz(69, 2, 60);  // the figure of the opening cutscene
    }
    record.PlayerSence = sceneName;
    Tools::UpdateAccount(*DataManager::_Instance->Curret);
    SetMainCameraEff();
    Sdx = record.Sxd;
    record.ShortcutAGrid = 0;
    InitMainPanel();
    if (MainPanelManager && MainPanelManager->MainPanelctrl)
        MainPanelManager->MainPanelctrl->ShowMn();
    SwitchSunOn();
    PlaySceneMusic(sceneName);
    record.ShortcutAGrid = 0;
    // A trip the last run ended during comes back with its loot so far: the basket, the trip and
    // its progress are kept, and the loot waits to be collected.
    if (record.Food > 0) TuanOK = 2;
}

void UiManager::FindToast() {
    eng::Object* toast = Canvas ? Canvas->Find("Ts") : nullptr;
    Ts = toast;
    if (eng::Object* label = toast ? toast->Find("Bg/Text") : nullptr)
        TsTe = label->GetComponent<eng::Text>();
}

void UiManager::SwitchSunOn() {
    // Only the light: the day cycle stays as it is. A scene without a sun has nothing to light.
    if (!sun) return;
    if (auto* light = sun->GetComponent<eng::Light>()) light->SetEnabled(true);
}

std::optional<std::string> UiManager::SceneMusicClip(const std::string& sceneName) {
    const ::Map* row = Rows::FindBy(DataManager::_Instance->map, &::Map::MapRes, sceneName);
    if (!row) return std::nullopt;
    return "Audio/" + row->BGM;
}

void UiManager::PlaySceneMusic(const std::string& sceneName) {
    std::optional<std::string> clip = SceneMusicClip(sceneName);
    if (!clip || !Canvas) return;  // no map of this name: the music playing goes on
    auto* source = Canvas->GetComponent<eng::AudioSource>();
    if (!source) source = Canvas->AddComponent<eng::AudioSource>();
    // A name with no sound file is no clip: the source falls silent.
    const bool audio = eng::Audio::Current().LoadClip(*clip).isAudio();
    source->SetClip(audio ? *clip : std::string());
    source->SetLoop(true);
    source->SetVolume(PlayerRecord().Music);
    if (audio)
        source->Play();
    else
        source->Stop();
}

::Archive& UiManager::PlayerRecord() const {
    if (!playerdata) throw std::logic_error("no save slot in play");
    return eng::At(playerdata->AcctonArchive, 0, "player record");
}

void UiManager::SetMainCameraEff() {
    CameraEffects::Main().ApplySetting(PlayerRecord().Eff);
}
