#pragma once
// The widget of the work bar: its slider at "Bg/Slider". It binds no buttons.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Slider;
}
class ReadPanelManager;

class ReadPanelView : public eng::Script {
    ENG_SCRIPT(ReadPanelView, eng::Script)
public:
    eng::Ref<ReadPanelManager> ReadPanelmanager;
    eng::Ref<eng::Slider> Slider;

    void Init();
    void FindUI();
};
