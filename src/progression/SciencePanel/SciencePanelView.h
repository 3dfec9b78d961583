#pragma once
// The widgets of the tool collection, found by their paths in "SciencePanel", and its row
// template.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class SciencePanelManager;

class SciencePanelView : public eng::Script {
    ENG_SCRIPT(SciencePanelView, eng::Script)
public:
    static constexpr const char* kRowTemplate = "SciItem";

    eng::Ref<SciencePanelManager> SciencePanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Object> ShowA;  // the rows
    eng::Ref<eng::Text> Zl;       // the attack
    // One row, loaded once and kept: children "Icon", "Text", "StarA", "StarB", "StarC".
    std::shared_ptr<const eng::Template> SciItem;

    void Init();
    void FindUI();
    void EventBind();

    // A new row under ShowA; nullptr without the row template or the list.
    eng::Object* AddRow();
};
