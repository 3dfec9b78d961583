// The HUD's way into the building menu (the camera goes scripted, the HUD hides and the home
// enters build mode), its mount and its crouch buttons (the crouch first cancels a running work).

#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "home/BuildTools.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Engine.h"
#include "player/PlayerMoveAi.h"
#include "player/ReadPanel/ReadPanelCtrl.h"
#include "player/ReadPanel/ReadPanelManager.h"
#include "progression/StatTools.h"
#include "shell/UiManager.h"

void MainPanelCtrl::BuildPanel() {
    UiManager& hub = *UiManager::_Instance;
    if (hub.isplayerMount == 1) Ride();
    Tools::ScriptedCamera(true);
    Back();
    hub.isBuild = true;
    hub.InitBuildPanel();
    if (BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub()) ctrl->Refresh();
    // Without a player figure there are no colliders to switch and no bubbles over a target.
    Tools::FigureColliders(false);
    auto* figure = hub.player ? hub.player->GetComponent<PlayerMoveAi>() : nullptr;
    if (figure && figure->go)
        for (const auto& child : figure->go->children())
            if (child->name() == "ND") eng::Destroy(child.get());
}

void MainPanelCtrl::Ride() {
    if (Record().Car != 0) Tools::PlayerHurt();
}

void MainPanelCtrl::Skill() {
    UiManager& hub = *UiManager::_Instance;
    if (ReadPanelManager::Running()) ReadPanelManager::CtrlOfHub()->Back();
    auto* figure = hub.player ? hub.player->GetComponent<PlayerMoveAi>() : nullptr;
    if (!figure) return;
    if (hub.isplayerMount == 1) Ride();
    if (fish != 0 || figure->switcher == Switch::Fight_Attack) return;
    figure->SkillRelease(type);
    type = !type;
}
