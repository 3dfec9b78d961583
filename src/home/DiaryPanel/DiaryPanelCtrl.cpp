/*
 * Closing the panel deactivates its object and destroys nothing, so the components stay attached.
 * The video's reward is passed on as a function that does not need the panel.
 */
#include "home/DiaryPanel/DiaryPanelCtrl.h"

#include "home/DiaryPanel/DiaryPanelManager.h"
#include "home/VideoTools.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(DiaryPanelCtrl)

void DiaryPanelCtrl::Init() {
    DiaryPanelmanager = GetComponent<DiaryPanelManager>();
}

void DiaryPanelCtrl::Back() {
    gameObject()->SetActive(false);
}

void DiaryPanelCtrl::AdBtn() {
    Tools::OfferRewardedVideo(AdRewardKind::MaxEnergy, &Tools::MaxEnergyReward);
    Back();
}

void DiaryPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}
