#pragma once
// The logic of the give-item panel. Both fields must hold whole numbers in the int range; any
// other entry adds nothing.

#include <optional>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class WhiteToPanelManager;

class WhiteToPanelCtrl : public eng::Script {
    ENG_SCRIPT(WhiteToPanelCtrl, eng::Script)
public:
    eng::Ref<WhiteToPanelManager> WhiteToPanelmanager;

    void Init();
    void EnterBtn();
    void Back();

    ENG_METHODS(EnterBtn, Back)

    // The whole number `text` holds (an optional sign, then digits only); none when it holds
    // anything else or a value outside the int range.
    static std::optional<int> WholeNumber(const std::string& text);
};
