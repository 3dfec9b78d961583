#pragma once
// The widgets of the storage box, found by their paths in "BoxPanel".

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Object;
class Template;
}  // namespace eng
class BoxPanelManager;

class BoxPanelView : public eng::Script {
    ENG_SCRIPT(BoxPanelView, eng::Script)
public:
    static constexpr int kHintText = 743;  // the info area with no stack chosen

    eng::Ref<BoxPanelManager> BoxPanelmanager;
    eng::Ref<eng::Button> ShutBtn;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Image> Show;  // the info area: "Icon", "Name", "Type", "Show"
    eng::Ref<eng::Object> Content;
    std::shared_ptr<const eng::Template> Grid;
    std::shared_ptr<const eng::Template> PackPanelItem;
    eng::Ref<eng::Object> BoxImage;
    eng::Ref<eng::Image> BoxG;

    void Init(BoxPanelManager* manager);
    void FindUI();
    void EventBind();
};
