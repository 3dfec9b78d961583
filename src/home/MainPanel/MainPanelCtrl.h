#pragma once
// The main HUD's logic: coins, energy with its 5-second refill and the tap charge, the star row,
// the room in view with its arrows, the guide pointer of the first build steps, the unlock-step
// button, the badges, and the hooks through which the other subsystems redraw the HUD.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

struct Archive;
struct MapProp;
class MainPanelManager;
class MainPanelView;

class MainPanelCtrl : public eng::Script {
    ENG_SCRIPT(MainPanelCtrl, eng::Script)
public:
    static constexpr float kEnergyEvery = 5.0f;
    static constexpr float kBubbleFirst = 1.0f;
    static constexpr float kBubbleEvery = 3.0f;

    eng::Ref<MainPanelManager> MainPanelmanager;
    bool isLand = true;
    bool isPointerDown = true;
    int Opt = 0;
    float longPress = 0;
    int fish = 0;
    int GuideTask = 0;
    bool isMove = false;
    int Type = 0;
    bool type = true;
    int Rp = 0;
    int ZyT = 0;
    int LnpcN = 0;
    int DdNum = 0;
    int DMNum = 0;
    int Pro = 0;
    // The badges; the view hands them over, and a bare controller (without its panel) has none.
    eng::Ref<eng::Object> Bhd;  // on the build-step button
    eng::Ref<eng::Object> Mxd;  // on the companion-trip button
    // The 1-based room numbers the previous-room and next-room labels show, and whether they show.
    int leftNumber = 0;
    int rightNumber = 0;
    bool leftShown = false;
    bool rightShown = false;

    void Init();
    // The HUD's start, at its first frame.
    void Start() override;
    void InitB();
    void InitC();
    void Lxsy();
    void XingShow();

    // --- energy
    void TimeEp();
    void ShowEp();
    void MaxEp();
    void AddEpN(int Epn);
    void AbbEpN(int Epn);
    void AddEp();

    // --- order bubbles: one offered after 1 s and then every 3 s
    void StartBubbles();
    // Makes at most one bubble (MainPanelCtrlBubbles.cpp).
    void MakeDd();
    // A bubble has shrunk away: its count is freed.
    void OverDd();

    // --- unlock-step button and the trip badge
    void OpBo();
    void ShowBtn();
    void MxTips();

    // --- rooms
    void ShowMn();
    void MapBtnShow();
    void Lmap();
    void Rmap();
    void ToMap();

    // --- guide pointer
    void ZyS();
    void ZyOver();
    // The pointer's step that a tap of the build button runs first, while the start's pointer
    // is up.
    void GuideOnBuildTap();

    // --- the star flight of a build step that has just set the star level
    void FlyStar();

    // --- the trip button's guide step, hiding and showing the HUD
    void ProBtn();
    void Back();
    void IsSleep(int i);

    // --- HUD buttons that open panels (MainPanelCtrlPanels.cpp)
    void Set();
    void Pac();
    void TaiBtn();
    void PlaAcc();
    void Op();
    void Diary();
    // The tool collection.
    void Sci();
    // The world map; only the HUD template's button binding calls it.
    void WMap();
    // Enters the building menu and build mode (MainPanelCtrlBuildMenu.cpp); a template binds it.
    void BuildPanel();
    // Recomputes the combat stats of a riding player.
    void Ride();
    // The crouch button: dismounts, then crouches or stands the figure in turn, except while a
    // fishing phase runs or a crouched strike plays; nothing without a figure.
    void Skill();

    // --- hooks the other subsystems call at fixed moments; nothing on the HUD follows them
    void NumRefresh() {}
    void Refresh() {}
    void DiaryR() {}
    void PackFull() {}
    void MainPropIcon() {}
    void Joystick() {}

    // --- build chain (defined in MainPanelCtrlBuild.cpp): the build button, the purchase, the
    // free step, the one-second lock, the model swap of a slot, the next step's price and badge.
    // The view calls "BuBo" by name when it is made and binds the build button to "BuT" by name.
    static constexpr int kBuildSteps = 168;
    static constexpr float kBuildLock = 1.0f;  // seconds the build button stays locked
    bool Btncd = false;
    int64_t BuTbo = -1;  // the next build step's price; -1 once all are built
    // The build button: the confirmation panel for rooms and stations, else the purchase.
    void BuT();
    // Buys the next step with coins; takes the next step free.
    void Bu();
    void FreeBu();
    void BtnCD();
    // Records slot `m` as rebuilt by a step of type `n` with model `npcid` and swaps its model.
    void Reb(int m, int n, int npcid, int bid, int mpp);
    // The next step's price on the build button, or "Max" and no button once all are built.
    void BuBo();
    // The build badge: shown when the coins cover the next step's price.
    void BtnTip();

    // The HUD's controller in this scene; nullptr without a hub or before the HUD is open.
    static MainPanelCtrl* OfHub();

    ENG_METHODS(Set, PlaAcc, Pac, TaiBtn, Op, Diary, Sci, WMap, BuildPanel, Ride, Skill, ShowMn,
                Lmap, Rmap, BtnTip, BuBo, BuT, Bu, FreeBu, BtnCD, MxTips, TimeEp, MakeDd, OverDd,
                AddEp, ProBtn, Back, IsSleep, NumRefresh, Refresh, DiaryR, PackFull, MainPropIcon,
                Joystick)

private:
    ::Archive& Record() const;
    // The offline-earnings pop-up of a returning player, priced and shown.
    void OpenOfflineEarnings();
    // Writes the account in play to the save file.
    static void SaveAccount();
    MainPanelView* View() const;
    void ShowEnergyBar(float bar);
    void PlacePointer(const glm::vec3& position, float degrees);

    // build chain
    void LockBuildButton();
    void AdvanceStep();
    void ListRecipes(int first);
    void CarryOut(const ::MapProp& row);
    void SaveAndShowBtn();
};
