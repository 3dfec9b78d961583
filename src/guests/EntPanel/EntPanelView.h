#pragma once
// The widgets of "EntPanel": the job view "Bg/EntBg", the product view "Bg/ProBg", and the job
// row template "EntItem".

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Template;
class Text;
}  // namespace eng
class EntPanelManager;

class EntPanelView : public eng::Script {
    ENG_SCRIPT(EntPanelView, eng::Script)
public:
    // Language ids of the fixed texts.
    static constexpr int kEntrustText = 94, kPickJob = 753, kEnergyText = 555, kCollectText = 546;
    static constexpr const char* kRowTemplate = "EntItem";

    eng::Ref<EntPanelManager> EntPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Name;
    std::shared_ptr<const eng::Template> WorkP;
    eng::Ref<eng::Object> EntBg;
    eng::Ref<eng::Text> EntTips;
    eng::Ref<eng::Object> Work;  // parent of the job rows
    eng::Ref<eng::Text> PGold;
    eng::Ref<eng::Button> EntBtn;
    eng::Ref<eng::Text> Ep;
    eng::Ref<eng::Object> ProBg;
    eng::Ref<eng::Image> Prop;
    eng::Ref<eng::Text> PropN;
    eng::Ref<eng::Text> PropTips;
    eng::Ref<eng::Button> ProBtn;

    void Init();
    void FindUI();
    void EventBind();
};
