#pragma once
// The widgets of the build-step confirmation panel, found by their paths in "PrayPanel", and
// its three buttons.

#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Template;
class Text;
}  // namespace eng
class PrayPanelManager;

class PrayPanelView : public eng::Script {
    ENG_SCRIPT(PrayPanelView, eng::Script)
public:
    static constexpr const char* kItemTemplate = "ShowItem";

    eng::Ref<PrayPanelManager> PrayPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> BoBtn;
    eng::Ref<eng::Button> AdBtn;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Image> Gods;  // the large picture of a room
    eng::Ref<eng::Text> BoT;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Image> Icon;  // the picture of a station
    eng::Ref<eng::Object> PF;   // parent of the list rows
    // The list row, loaded once and kept: children "Icon" (image) and "Text" (text).
    std::shared_ptr<const eng::Template> Item;

    void Init();
    void FindUI();
    void EventBind();

    // The scroll view holding PF, shown for the stations and hidden for rooms.
    eng::Object* ItemList() const;
    // A new list row under PF showing `icon` and `text`; nullptr without the row template.
    eng::Object* AddRow(const std::string& icon, const std::string& text);
};
