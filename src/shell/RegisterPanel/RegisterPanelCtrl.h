#pragma once
// The login panel's logic: enter as this device's guest, or log in to a registered account;
// either opens the save-slot panel with the account in play.

#include <cstddef>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RegisterPanelManager;

class RegisterPanelCtrl : public eng::Script {
    ENG_SCRIPT(RegisterPanelCtrl, eng::Script)
public:
    eng::Ref<RegisterPanelManager> RegisterPanelmanager;

    void Init();
    void Enter();
    void Register();
    void NewReg();
    void Find();
    // Sends operation 1 with "abcd" through the hub's server client, when there is one.
    void SendMS();

    ENG_METHODS(Enter, Register, NewReg, Find, SendMS)

private:
    // The account at that position of the list becomes the one in play; the slot panel opens
    // with its slots and this panel hides.
    void EnterAccount(size_t position);
};
