#pragma once
// The widgets of the pack, found by their paths in "PackPanel". The fields the view does not
// find stay empty.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Object;
class Template;
class Text;
}  // namespace eng
class PackPanelManager;
class PackPanelCtrl;

class PackPanelView : public eng::Script {
    ENG_SCRIPT(PackPanelView, eng::Script)
public:
    eng::Ref<PackPanelManager> PackPanelmanager;
    eng::Ref<eng::Object> Content;
    std::shared_ptr<const eng::Template> Grid;
    std::shared_ptr<const eng::Template> PackPanelItem;
    eng::Ref<eng::Button> UseBtn;
    eng::Ref<eng::Button> SplitBtn;
    eng::Ref<eng::Button> CancelBtn;
    eng::Ref<eng::Button> TidyBtn;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> ShutBtn;
    eng::Ref<eng::Button> ShortcutA;
    eng::Ref<eng::Button> ShortcutB;
    eng::Ref<eng::Object> PetPack;
    eng::Ref<eng::Object> Pet_Prop;
    eng::Ref<eng::Object> PackImage;
    eng::Ref<eng::Button> ProB;
    eng::Ref<eng::Image> PackG;
    eng::Ref<eng::Image> PetG;
    eng::Ref<eng::Button> Pa;
    eng::Ref<eng::Button> Pb;
    eng::Ref<eng::Button> Pc;
    eng::Ref<eng::Button> Pd;
    eng::Ref<eng::Button> Pe;
    eng::Ref<eng::Button> Pf;
    eng::Ref<eng::Button> Pm;
    eng::Ref<eng::Text> MaxN;
    eng::Ref<eng::Text> Tips;
    eng::Ref<eng::Button> Petb;
    eng::Ref<eng::Button> PetAd;
    // The cells' use button, and the give-item button shown only in the development environment.
    eng::Ref<eng::Button> Use;
    eng::Ref<eng::Button> Give;

    void Init();
    void FindUI();
    void EventBind();
};
