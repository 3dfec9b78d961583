#pragma once
// The logic of the unlock-step panel: the step on show, paying for it or offering a video, and
// what a step does (the ruin's model swap, the view turned to its room, one value of the home
// raised). The item-based repair form below it is reached only by a template binding.

#include <cstdint>
#include <optional>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "shell/tables/ReBuild.h"

class ReBuildPanelManager;
class ReBuildPanelView;
struct Matrix;

class ReBuildPanelCtrl : public eng::Script {
    ENG_SCRIPT(ReBuildPanelCtrl, eng::Script)
public:
    static constexpr int kSteps = 24;
    static constexpr int kTooFewCoins = 7;  // Language position
    // Language ids of the repair form.
    static constexpr int kRepairedAlready = 637, kTooLittleGold = 536, kMissingIngredient = 524,
                         kUnlocked = 641, kGuideDone = 619;

    eng::Ref<ReBuildPanelManager> ReBuildPanelmanager;
    int Openid = 0;
    int64_t Bo = 0;
    int ThId = 0;
    int ThEp = 0;
    int BuildID = 0;
    int ToNpc = 0;
    // The repair form.
    std::optional<::ReBuild> reb;
    int a = 0, b = 0, c = 0, d = 0;
    int ReBID = 0;
    int64_t Gold = 0;
    eng::Ref<eng::Object> Old;

    void Init();
    void Refreshc();
    void Bomit();
    void BoReb();
    void AdReb();
    void MakeOdID();
    void Back();
    void BackBtn();
    // Moves the camera rig to the room in view.
    void ToMap();

    void RepairOK();
    void Repair();
    void RepairTwo();
    void Remake();
    void RemakeTwo();
    void ReGuid();
    void ReGuidTwo();
    void GuideR();
    void Omit();

    ENG_METHODS(Refreshc, Bomit, BoReb, AdReb, MakeOdID, Back, BackBtn, ToMap, RepairOK, Repair,
                RepairTwo, Remake, RemakeTwo, ReGuid, ReGuidTwo, GuideR, Omit)

    // What unlock step `row` does to the home: its value raised, the view turned to its room,
    // the ruin's record and model. Shared by the purchase and the video reward.
    static void TurnViewTo(int room, bool logOld);
    static void ApplyEffect(int type, int ep);
    static void SwapRuin(int slot, int model);
    static void RefreshUnlockButton();

private:
    ReBuildPanelView* View() const;
    bool PayRepair();
    bool HoldsIngredients() const;
    void TakeIngredients();
    void UnlockOwnedThing();
    void CompleteGuide(int type, int objId);
    void ReplaceTarget(bool restoreSlot);
};
