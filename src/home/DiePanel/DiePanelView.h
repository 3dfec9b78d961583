#pragma once
// The widgets of the gift pop-up, found by their paths in "DiePanel", and its two buttons. The
// pop-up has no back button: taking the gift closes it. Its death form ("Bg/Die") holds the
// revive button.

#include <array>
#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class DiePanelManager;

class DiePanelView : public eng::Script {
    ENG_SCRIPT(DiePanelView, eng::Script)
public:
    static constexpr const char* kItemTemplate = "DieItem";

    eng::Ref<DiePanelManager> DiePanelmanager;
    eng::Ref<eng::Button> Btn;       // take once
    eng::Ref<eng::Button> GBtn;      // ten times for a video
    eng::Ref<eng::Object> Gift;      // parent of the gift rows
    eng::Ref<eng::Text> Bo;          // declared by the pop-up's layout; nothing looks it up
    eng::Ref<eng::Object> Heading;   // the gift's title and caption
    eng::Ref<eng::Object> GiftList;  // the scroll list around Gift
    eng::Ref<eng::Object> Die;       // the death form
    eng::Ref<eng::Button> Revive;
    // One gift row, loaded once and kept: children "Text", "Icon" and "Num".
    std::shared_ptr<const eng::Template> DItem;

    void Init();
    void FindUI();
    void EventBind();
    // What the death form hides when no gift waits: heading, list and both pay buttons.
    std::array<eng::Object*, 4> GiftParts() const;

    // A new gift row under Gift; nullptr without the row template or the list.
    eng::Object* AddRow(const std::string& text, const std::string& icon, const std::string& num);
};
