#pragma once
// The logic of the rename panel. The new name and the lower gold reach the save file with the
// next save of any kind.

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RenamePanelManager;

class RenamePanelCtrl : public eng::Script {
    ENG_SCRIPT(RenamePanelCtrl, eng::Script)
public:
    static constexpr int kPrice = 100;        // gold
    static constexpr int kMaxLength = 16;     // characters
    static constexpr int kBadNameText = 660;  // Language ids
    static constexpr int kTooLittleGold = 536;

    eng::Ref<RenamePanelManager> RenamePanelmanager;

    void Init();
    void Confirm();
    void Back();

    ENG_METHODS(Confirm, Back)

    // The name `typed` gives: trimmed of surrounding blanks; none when it is empty, not valid
    // UTF-8, holds a control character or is longer than kMaxLength characters.
    static std::optional<std::string> PlayerNameFrom(std::string_view typed);
};
