#pragma once
// The enter screen's logic: take the local account and start its first slot, a new game in an
// empty slot or the upgrade of a used one, then load the slot's scene.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class UpdatePanelManager;
struct AcctonModel;
struct Data;

class UpdatePanelCtrl : public eng::Script {
    ENG_SCRIPT(UpdatePanelCtrl, eng::Script)
public:
    eng::Ref<UpdatePanelManager> UpdatePanelmanager;
    int Type = -1;  // the first slot's Type
    int str = -1;   // the first slot's Id
    std::string Name;

    void Init();
    void EnterBtn();
    void StarGame();
    void kae();
    // The slot's scene cannot be opened: the screen shows again with `text`, and the next tap
    // enters the home instead; the slot is kept as it is.
    void CannotOpen(const std::string& text);

    ENG_METHODS(EnterBtn, StarGame, kae)

private:
    // The local account: found in the account list, or made, written and read back. False when
    // it cannot be found again.
    bool TakeLocalAccount();
    void NewGame(AcctonModel& account, ::Data& slot);
    void UpgradeSlot(AcctonModel& account, ::Data& slot);
    void Hide();
    // The scene a used slot is entered in.
    std::string SceneOf(const ::Data& slot) const;

    bool homeInstead_ = false;
};
