#pragma once
// The save-slot panel's widgets: the return and start buttons, the list the slot rows go in and
// the row template, the title and the tip.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class ArchivePanelManager;

class ArchivePanelView : public eng::Script {
    ENG_SCRIPT(ArchivePanelView, eng::Script)
public:
    eng::Ref<ArchivePanelManager> ArchivePanelmanager;
    eng::Ref<eng::Button> ReturnBtn;
    eng::Ref<eng::Button> StarGameBtn;
    eng::Ref<eng::Object> Content;
    std::shared_ptr<const eng::Template> ArchiveItem;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Tips;

    void Init();
    void FindUI();
    void EventBind();

private:
    void SetTexts();
    void FindSceneObjects();
};
