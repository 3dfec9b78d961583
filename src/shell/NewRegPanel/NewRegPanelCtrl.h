#pragma once
// The registration panel's logic: checks the form and makes a local account named by the phone
// number, its password stored only as a salted hash, with three empty slots numbered from 0.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NewRegPanelManager;

class NewRegPanelCtrl : public eng::Script {
    ENG_SCRIPT(NewRegPanelCtrl, eng::Script)
public:
    eng::Ref<NewRegPanelManager> NewRegPanelmanager;

    void Init();
    void Register();
    // The code button: no code is sent from this device; the toast says so.
    void Get();
    void Back();

    ENG_METHODS(Register, Get, Back)
};
