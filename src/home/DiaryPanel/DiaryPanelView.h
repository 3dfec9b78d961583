#pragma once
// The widgets of the max-energy panel, found by their paths in "DiaryPanel", and its two buttons.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}
class DiaryPanelManager;

class DiaryPanelView : public eng::Script {
    ENG_SCRIPT(DiaryPanelView, eng::Script)
public:
    eng::Ref<DiaryPanelManager> DiaryPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> Ad;
    // A diary list the panel's layout has room for; nothing looks them up.
    eng::Ref<eng::Object> Diary;
    eng::Ref<eng::Object> Content;

    void Init();
    void FindUI();
    void EventBind();
};
