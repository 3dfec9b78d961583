#pragma once
// The hub of a scene: every scene holds one, and the newest replaces the previous as `_Instance`.
// It owns the panel registry, the current save slot, the scene's key objects and the flags that
// every subsystem reads and writes. On start it runs the branch its scene's name selects.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "shell/AdRewardKind.h"
#include "shell/save/Data.h"
#include "shell/work.h"

class NetworkSocketManager;
class RegisterPanelManager;
class NewRegPanelManager;
class UpdatePanelManager;
class FindPanelManager;
class NewPasswrodPanelManager;
class SelectPanelManager;
class SelectServerPanelManager;
class ArchivePanelManager;
class LoadPanelManager;
class NoticePanelManager;
class HintPanelManager;
class PropShowPanelManager;
class MessagePanelManager;
class ParticularsPanelManager;
class PackPanelManager;
class BoxPanelManager;
class HeadPanelManager;
class PrayPanelManager;
class WhiteToPanelManager;
class MainPanelManager;
class ReBuildPanelManager;
class InventoryPanelManager;
class GuidePanelManager;
class SetPanelManager;
class AccoutDesPanelManager;
class RenamePanelManager;
class EquipPanelManager;
class DiePanelManager;
class DiaryPanelManager;
class TaskPanelManager;
class MailBoxPanelManager;
class MailPanelManager;
class NpcRequirePanelManager;
class NiuPanelManager;
class WMapPanelManager;
class MetroPanelManager;
class MatrixPanelManager;
class PedlarPanelManager;
class FavorabilityPanelManager;
class RecPanelManager;
class EntPanelManager;
class SciencePanelManager;
class TalentPanelManager;
class JiePanelManager;
class StudyPanelManager;
class MakePanelManager;
class FarmPanelManager;
class BuildPanelManager;
class FoundPanelManager;
class GatherPanelManager;
class IntensifyPanelManager;
class RepairPanelManager;
class ReadPanelManager;
class RaisePanelManager;
class SleepPanelManager;
namespace eng {
class Text;
}

class UiManager : public eng::Script {
    ENG_SCRIPT(UiManager, eng::Script)
public:
    UiManager();

    static eng::Ref<UiManager> _Instance;
    ::work work = ::work::Talk;
    std::map<std::string, eng::Ref<eng::Object>> dic;
    eng::Ref<::NetworkSocketManager> NetworkSocketManager;
    eng::Ref<eng::Object> Canvas;
    eng::Ref<eng::Object> GroundGrid;
    eng::Ref<eng::Object> Ground;
    eng::Ref<eng::Object> GameMap;
    eng::Ref<eng::Object> Directionallight;
    eng::Ref<eng::Object> GeneratePlayer;
    std::string WeaponRig;
    std::string WeaponLeft;
    std::string BackObj;
    std::string MainBody;
    std::string Mount;
    std::string PlayerSpecial;
    std::string ArcherRig;

    // --- panel fields: one scene object and one panel manager per panel, in the registry's
    // order (the loading panel after the enter screen). A panel's opener is defined beside it.
    eng::Ref<eng::Object> RegisterPanel;
    eng::Ref<::RegisterPanelManager> RegisterPanelManager;
    eng::Ref<eng::Object> NewRegPanel;
    eng::Ref<::NewRegPanelManager> NewRegPanelManager;
    eng::Ref<eng::Object> UpdatePanel;
    eng::Ref<::UpdatePanelManager> UpdatePanelManager;
    eng::Ref<eng::Object> LoadPanel;
    eng::Ref<::LoadPanelManager> LoadPanelManager;
    eng::Ref<eng::Object> FindPanel;
    eng::Ref<::FindPanelManager> FindPanelManager;
    eng::Ref<eng::Object> NewPasswrodPanel;
    eng::Ref<::NewPasswrodPanelManager> NewPasswrodPanelManager;
    eng::Ref<eng::Object> SelectPanel;
    eng::Ref<::SelectPanelManager> SelectPanelManager;
    eng::Ref<eng::Object> SelectServerPanel;
    eng::Ref<::SelectServerPanelManager> SelectServerPanelManager;
    eng::Ref<eng::Object> NoticePanel;
    eng::Ref<::NoticePanelManager> NoticePanelManager;
    eng::Ref<eng::Object> HintPanel;
    eng::Ref<::HintPanelManager> HintPanelManager;
    eng::Ref<eng::Object> PropShowPanel;
    eng::Ref<::PropShowPanelManager> PropShowPanelManager;
    eng::Ref<eng::Object> MessagePanel;
    eng::Ref<::MessagePanelManager> MessagePanelManager;
    eng::Ref<eng::Object> ParticularsPanel;
    eng::Ref<::ParticularsPanelManager> ParticularsPanelManager;
    eng::Ref<eng::Object> PackPanel;
    eng::Ref<::PackPanelManager> PackPanelManager;
    eng::Ref<eng::Object> BoxPanel;
    eng::Ref<::BoxPanelManager> BoxPanelManager;
    eng::Ref<eng::Object> HeadPanel;
    eng::Ref<::HeadPanelManager> HeadPanelManager;
    eng::Ref<eng::Object> Dialogue;
    eng::Ref<eng::Object> NameShow;
    eng::Ref<eng::Object> WhiteToPanel;
    eng::Ref<::WhiteToPanelManager> WhiteToPanelManager;
    eng::Ref<eng::Object> PrayPanel;
    eng::Ref<::PrayPanelManager> PrayPanelManager;
    eng::Ref<eng::Object> MainPanel;
    eng::Ref<::MainPanelManager> MainPanelManager;
    eng::Ref<eng::Object> ReBuildPanel;
    eng::Ref<::ReBuildPanelManager> ReBuildPanelManager;
    eng::Ref<eng::Object> MakePanel;
    eng::Ref<::MakePanelManager> MakePanelManager;
    eng::Ref<eng::Object> FarmPanel;
    eng::Ref<::FarmPanelManager> FarmPanelManager;
    eng::Ref<eng::Object> SetPanel;
    eng::Ref<::SetPanelManager> SetPanelManager;
    eng::Ref<eng::Object> AccoutDesPanel;
    eng::Ref<::AccoutDesPanelManager> AccoutDesPanelManager;
    eng::Ref<eng::Object> RenamePanel;
    eng::Ref<::RenamePanelManager> RenamePanelManager;
    eng::Ref<eng::Object> InventoryPanel;
    eng::Ref<::InventoryPanelManager> InventoryPanelManager;
    eng::Ref<eng::Object> BuildPanel;
    eng::Ref<::BuildPanelManager> BuildPanelManager;
    eng::Ref<eng::Object> ArchivePanel;
    eng::Ref<::ArchivePanelManager> ArchivePanelManager;
    eng::Ref<eng::Object> GuidePanel;
    eng::Ref<::GuidePanelManager> GuidePanelManager;
    eng::Ref<eng::Object> EquipPanel;
    eng::Ref<::EquipPanelManager> EquipPanelManager;
    eng::Ref<eng::Object> DiePanel;
    eng::Ref<::DiePanelManager> DiePanelManager;
    eng::Ref<eng::Object> DiaryPanel;
    eng::Ref<::DiaryPanelManager> DiaryPanelManager;
    eng::Ref<eng::Object> TaskPanel;
    eng::Ref<::TaskPanelManager> TaskPanelManager;
    eng::Ref<eng::Object> MailBoxPanel;
    eng::Ref<::MailBoxPanelManager> MailBoxPanelManager;
    eng::Ref<eng::Object> MailPanel;
    eng::Ref<::MailPanelManager> MailPanelManager;
    eng::Ref<eng::Object> NpcRequirePanel;
    eng::Ref<::NpcRequirePanelManager> NpcRequirePanelManager;
    eng::Ref<eng::Object> NiuPanel;
    eng::Ref<::NiuPanelManager> NiuPanelManager;
    eng::Ref<eng::Object> WMapPanel;
    eng::Ref<::WMapPanelManager> WMapPanelManager;
    eng::Ref<eng::Object> MetroPanel;
    eng::Ref<::MetroPanelManager> MetroPanelManager;
    eng::Ref<eng::Object> MatrixPanel;
    eng::Ref<::MatrixPanelManager> MatrixPanelManager;
    eng::Ref<eng::Object> PedlarPanel;
    eng::Ref<::PedlarPanelManager> PedlarPanelManager;
    eng::Ref<eng::Object> FavorabilityPanel;
    eng::Ref<::FavorabilityPanelManager> FavorabilityPanelManager;
    eng::Ref<eng::Object> RecPanel;
    eng::Ref<::RecPanelManager> RecPanelManager;
    eng::Ref<eng::Object> EntPanel;
    eng::Ref<::EntPanelManager> EntPanelManager;
    eng::Ref<eng::Object> SciencePanel;
    eng::Ref<::SciencePanelManager> SciencePanelManager;
    eng::Ref<eng::Object> TalentPanel;
    eng::Ref<::TalentPanelManager> TalentPanelManager;
    eng::Ref<eng::Object> JiePanel;
    eng::Ref<::JiePanelManager> JiePanelManager;
    eng::Ref<eng::Object> StudyPanel;
    eng::Ref<::StudyPanelManager> StudyPanelManager;
    eng::Ref<eng::Object> FoundPanel;
    eng::Ref<::FoundPanelManager> FoundPanelManager;
    eng::Ref<eng::Object> GatherPanel;
    eng::Ref<::GatherPanelManager> GatherPanelManager;
    eng::Ref<eng::Object> IntensifyPanel;
    eng::Ref<::IntensifyPanelManager> IntensifyPanelManager;
    eng::Ref<eng::Object> RepairPanel;
    eng::Ref<::RepairPanelManager> RepairPanelManager;
    eng::Ref<eng::Object> ReadPanel;
    eng::Ref<::ReadPanelManager> ReadPanelManager;
    eng::Ref<eng::Object> RaisePanel;
    eng::Ref<::RaisePanelManager> RaisePanelManager;
    eng::Ref<eng::Object> SleepPanel;
    eng::Ref<::SleepPanelManager> SleepPanelManager;

    float Sound = 0;
    float Music = 0;
    float Light = 0;
    std::string a;
    std::string b;
    eng::Ref<eng::Object> OptForObject;
    int GetIntId = 0;
    eng::Ref<eng::Object> player;
    int isplayerMount = 0;
    int MaxPackNum = 20;
    // The current slot: lives in DataManager::Curret, set once per world scene.
    ::Data* playerdata = nullptr;
    eng::Ref<eng::Object> Pet;
    eng::Ref<eng::Object> AtPresentObj;
    eng::Ref<eng::Object> sun;
    bool BoxOpen = false;
    bool PackOpen = false;
    bool isWhetherAttack = true;
    // The rewarded video pending: its kind, its order id (OdID) and the values kinds 2 and 4 pay.
    AdRewardKind dreamType = AdRewardKind::None;
    bool isBuild = false;
    bool isSleepNow = false;
    float Rebate = 1;
    int keji = 0;
    std::string OdID;
    eng::Ref<eng::Object> Met;
    eng::Ref<eng::Object> Broot;
    eng::Ref<eng::Object> Sroot;
    eng::Ref<eng::Object> Troot;
    eng::Ref<eng::Object> MGC;
    eng::Ref<eng::Object> Mnpc;
    eng::Ref<eng::Object> Yun;
    eng::Ref<eng::Object> Ts;
    eng::Ref<eng::Text> TsTe;
    int Po = 0;
    int TuanOK = 0;
    int64_t Tim = 0;
    float Sdx = 1;
    bool Yx = false;
    bool IsYd = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Init();
    void IntoJson();
    void SetMainCameraEff();

    // The player record of the slot in play. With no slot in play the caller's operation ends
    // (std::logic_error), and likewise (eng::OutOfRange) when the slot has lost its record.
    ::Archive& PlayerRecord() const;

    // The table loaders, in loading order.
    void JsonServer();
    void JsonConfigTwo();
    void Jsonbtn();
    void Jsonboxcli();
    void JsonIcon();
    void JsonItem();
    void JsonItemtype();
    void JsonItemkind();
    void JsonModel();
    void Jsonattribute();
    void JsonAction();
    void JsonCause();
    void JsonStructure();
    void JsonDrop();
    void JsonDropNpc();
    void JsonProduct();
    void JsonAbility();
    void JsonRelation();
    void JsonMap();
    void JsonMapProp();
    void JsonMapPron();
    void JsonMapRandom();
    void JsonScenery();
    void JsonMusic();
    void JsonSuit();
    void JsonCar();
    void JsonPet();
    void JsonBack();
    void JsonWeapon();
    void JsonTool();
    void JsonBook();
    void JsonTree();
    void JsonProp();
    void JsonLevel();
    void JsonFace();
    void JsonConvey();
    void JsonToil();
    void JsonMakeGroup();
    void JsonWorldNpc();
    void JsonPedlar();
    void JsonPlot();
    void JsonTask();
    void JsonLanguage();
    void JsonFarm();
    void JsonFish();
    void JsonDrama();
    void JsonReBuild();
    void JsonWMap();
    void JsonMatrix();
    void JsonMapReB();
    void JsonTalent();
    void JsonImprove();
    void JsonAbiType();
    void JsonFriend();
    void JsonFriendShip();
    void JsonFriendReply();
    void JsonFriendAsk();
    void JsonPrayGods();
    void JsonGuide();
    void JsonStudy();
    void JsonInn();
    void JsonInnGuest();
    void JsonInnOrder();
    void JsonInnMenu();
    void JsonInnSug();
    void JsonInnWay();
    void JsonLetter();
    void JsonAccout();  // the save file, between the letters and the feed table
    void JsonFeed();
    void JsonNiuDan();
    void JsonFamily();
    void JsonFamwork();
    // Declared for the save-slot table; nothing calls it, so `DataManager::Accdata` stays empty.
    void JsonAccdata();

    // One step of IntoJson: what it reads (a table's resource, or the save file) and its loader.
    struct LoadStep {
        const char* source;
        void (UiManager::*load)();
    };
    static std::span<const LoadStep> LoadSteps();

    // --- openers (one per panel, in the registry's order) and the loader
    // The account panels: each is defined beside its panel in shell/.
    void InitRegisterPanel();
    void InitNewRegPanel();
    void InitFindPanel();
    void InitNewPasswrodPanel();
    void InitSelectPanel();
    void InitSelectServerPanel();
    void InitArchivePanel();
    void InitUpdatePanel();
    void InitHintPanel();
    void InitHeadPanel();
    void InitDialogue(const std::string& str, const glm::vec3& pos);
    void InitNameShow(const std::string& str, const glm::vec3& pos);
    void InitPrayPanel();       // defined beside the build-step confirmation panel
    void InitMainPanel();       // defined beside the HUD
    void InitReBuildPanel();    // the unlock steps
    void InitMakePanel();       // the production list
    void InitFarmPanel();       // a recipe, from the production list
    void InitSetPanel();        // settings
    void InitAccoutDesPanel();  // the profile; a reopen redraws it
    void InitRenamePanel();     // renaming, from the profile
    void InitInventoryPanel();  // offline earnings
    void InitPackPanel();       // the pack, from the HUD
    void InitBoxPanel();        // a storage box, beside the pack, from a tap on the box
    void InitPropShowPanel();   // item info, defined beside the popup with Tools::ShowProp
    void InitWhiteToPanel();    // give items; answers only in the development environment
    void InitGuidePanel();      // the guide pointer of the cutscenes
    void InitMessagePanel();    // no operation opens the message, particulars and notice panels
    void InitParticularsPanel();
    void InitNoticePanel();
    void InitEquipPanel();    // defined beside the tool enhancement panel
    void InitDiePanel();      // the gift pop-up, from the gift animal's tap
    void InitDiaryPanel();    // the max-energy panel, from the HUD's diary button
    void InitNiuPanel();      // defined beside the capsule machine's panel
    void InitTaskPanel();     // the targeted villager's task; a reopen chooses it anew
    void InitMailBoxPanel();  // the letters; its opener also draws them (MailBoxPanelCtrl::Refresh)
    void InitMailPanel();     // one letter, from a row of the list
    void InitNpcRequirePanel();  // a guest's order; filled by NpcRequirePanelCtrl::Refresh
    void InitWMapPanel();        // the world map, from the HUD's map button
    void InitMetroPanel();       // a station's destinations; its station is set by the caller
    void InitMatrixPanel();      // a teleport circle's destinations
    void InitPedlarPanel();      // the companion's trips, from the HUD, the stable and the signpost
    // A friend's questions; filled by FavorabilityPanelCtrl::Refresh with the friend's NPC id.
    void InitFavorabilityPanel();
    void InitRecPanel();  // a recruitable villager's offer; a reopen redraws it
    void InitEntPanel();  // a family member's jobs or product; a reopen redraws it
    // The tool collection, from the HUD and the companion's tap; a reopen redraws it.
    void InitSciencePanel();
    void InitTalentPanel();  // the talent list
    void InitJiePanel();     // the talent detail
    void InitStudyPanel();
    void InitBuildPanel();      // the building menu
    void InitFoundPanel();      // map founding, from the save-slot panel's button
    void InitGatherPanel();     // the wardrobe, from the profile's gear buttons
    void InitIntensifyPanel();  // the gear's enhancement, from the profile
    void InitRepairPanel();     // from the profile; a reopen redraws the chosen piece
    void InitReadPanel();       // the work progress bar, from a timed work of the figure
    void InitRaisePanel();      // feeding a livestock animal, from the figure's Use
    void InitSleepPanel();      // sleeping on the camp's bed, from the figure's Use
    // The Harbour camp's "Out": the player figure from the save at the camp's marker (none while
    // one stands), the family brought out and the rig over the figure.
    void CampOut();
    // Loads the scene `name` behind a new loading panel; the load runs on over the next frames.
    void InitLoadpanl(const std::string& name);
    // A scene that cannot be loaded (not registered, or its file does not read): the loading
    // panel goes and the player is told; on the enter screen, which shows again, the next tap
    // enters the home instead.
    void LoadFailed(const std::string& name);

    void Kaif();
    void Kai();
    void Ggao();

    ENG_METHODS(Init, IntoJson, SetMainCameraEff, InitUpdatePanel, InitHintPanel, InitHeadPanel,
                InitMainPanel, InitReBuildPanel, InitMakePanel, InitSetPanel, InitAccoutDesPanel,
                InitRenamePanel, InitInventoryPanel, InitRegisterPanel, InitNewRegPanel,
                InitFindPanel, InitNewPasswrodPanel, InitSelectPanel, InitSelectServerPanel,
                InitArchivePanel, InitFoundPanel, InitIntensifyPanel, InitRepairPanel, CampOut,
                Kaif, Kai, Ggao)

    // The music of the scene: "Audio/" and the BGM of the first map row with that scene name.
    static std::optional<std::string> SceneMusicClip(const std::string& sceneName);

private:
    void RunWorldSceneSequence(const std::string& sceneName);
    // The toast "Ts" under the Canvas and its text, where the scene has one.
    void FindToast();
    void SwitchSunOn();
    void PlaySceneMusic(const std::string& sceneName);
};
