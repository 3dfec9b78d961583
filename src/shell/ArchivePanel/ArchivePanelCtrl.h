#pragma once
// The save-slot panel's logic: list the slots of the account in play, remember the one chosen,
// and start it: a new game in an empty slot, the upgrade of a used one, then the slot's scene.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ArchivePanelManager;
struct AcctonModel;
struct Data;

class ArchivePanelCtrl : public eng::Script {
    ENG_SCRIPT(ArchivePanelCtrl, eng::Script)
public:
    eng::Ref<ArchivePanelManager> ArchivePanelmanager;
    int type = -1;  // the chosen slot's Type; -1 while none is chosen
    int str = -1;   // the chosen slot's Id
    std::string Name;

    void Init();
    void Refresh();
    void Cancel();
    void StarGame();
    void Back();
    // An older new-game builder kept for templates; the start button uses StarGame.
    void StarGameSence();
    void PlayMusic() {}

    ENG_METHODS(Refresh, Cancel, StarGame, Back, StarGameSence, PlayMusic)

private:
    // The first slot of the account in play with the chosen Id; nullptr when there is none.
    ::Data* ChosenSlot() const;
    void NewGame(AcctonModel& account, ::Data& slot);
    void UpgradeSlot(AcctonModel& account, ::Data& slot);
    void AddRow(const ::Data& slot);
    void Hide();
};
