#pragma once
// The widgets of the teleport-circle panel, found by their paths in "MatrixPanel", the row
// template "MatrixItem" and the close button's binding.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class MatrixPanelManager;

class MatrixPanelView : public eng::Script {
    ENG_SCRIPT(MatrixPanelView, eng::Script)
public:
    eng::Ref<MatrixPanelManager> MatrixPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Tips;
    eng::Ref<eng::Object> Content;
    std::shared_ptr<const eng::Template> MatrixItem;

    // Finds and binds the widgets, then lists the circles.
    void Init();
    void FindUI();
    void EventBind();
};
