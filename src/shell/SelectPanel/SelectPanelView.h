#pragma once
// The server list's widgets: the list the rows go in and the row template.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Template;
}
class SelectPanelManager;

class SelectPanelView : public eng::Script {
    ENG_SCRIPT(SelectPanelView, eng::Script)
public:
    eng::Ref<SelectPanelManager> SelectPanelmanager;
    eng::Ref<eng::Object> Content;
    std::shared_ptr<const eng::Template> RegisterItem;

    // Finds the widgets and fills the list once.
    void Init();
    void FindUI();
};
