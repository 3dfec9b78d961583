#include "items/PackPanel/PackPanelView.h"

#include "home/VideoTools.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/UiManager.h"

ENG_REGISTER(PackPanelView)

void PackPanelView::Init() {
    PackPanelmanager = GetComponent<PackPanelManager>();
    FindUI();
    EventBind();
}

void PackPanelView::FindUI() {
    eng::Object& panel = *gameObject();
    Content = panel.Find("Bg/Pack/Scroll View/Viewport/Content");
    PackPanelItem = eng::Engine::Current().resources().LoadTemplate("PackPanelItem");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    PetPack = panel.Find("Bg/PetPack");
    Pa = panel.FindComponent<eng::Button>("Bg/Pack/Pa");
    Pb = panel.FindComponent<eng::Button>("Bg/Pack/Pb");
    Pc = panel.FindComponent<eng::Button>("Bg/Pack/Pc");
    Pd = panel.FindComponent<eng::Button>("Bg/Pack/Pd");
    Pe = panel.FindComponent<eng::Button>("Bg/Pack/Pe");
    Pf = panel.FindComponent<eng::Button>("Bg/Pack/Pf");
    Pm = panel.FindComponent<eng::Button>("Bg/Pack/PMax");
    MaxN = panel.FindComponent<eng::Text>("Bg/Pack/MaxN");
    Tips = panel.FindComponent<eng::Text>("Bg/Pack/Tips");
    if (PetPack) {
        Petb = PetPack->FindComponent<eng::Button>("Bg/Back");
        PetAd = PetPack->FindComponent<eng::Button>("Bg/Adkf");
    }
    Use = panel.FindComponent<eng::Button>("Bg/Use");
    Give = panel.FindComponent<eng::Button>("Bg/Give");
}

void PackPanelView::EventBind() {
    Bind(BackBtn.get(), [](PackPanelCtrl& c) { c.Back(); });
    Bind(Pa.get(), [](PackPanelCtrl& c) { c.Pga(); });
    Bind(Pb.get(), [](PackPanelCtrl& c) { c.Pgb(); });
    Bind(Pc.get(), [](PackPanelCtrl& c) { c.Pgc(); });
    Bind(Pd.get(), [](PackPanelCtrl& c) { c.Pgd(); });
    Bind(Pe.get(), [](PackPanelCtrl& c) { c.Pge(); });
    Bind(Pf.get(), [](PackPanelCtrl& c) { c.Pgf(); });
    Bind(Pm.get(), [](PackPanelCtrl& c) { c.Pgm(); });
    Bind(Petb.get(), [](PackPanelCtrl& c) { c.Petmb(); });
    Bind(PetAd.get(), [](PackPanelCtrl& c) { c.Adkf(); });
    Bind(Use.get(), [](PackPanelCtrl& c) { c.Use(); });
    Bind(Give.get(), [](PackPanelCtrl&) {
        if (UiManager::_Instance) UiManager::_Instance->InitWhiteToPanel();
    });
    // Adding items at will is a developer's tool.
    if (Give) Give->object()->SetActive(Tools::IsDevEnvironment());
}

void PackPanelView::Bind(eng::Button* button, void (*press)(PackPanelCtrl&)) {
    if (!button) return;
    eng::Ref<PackPanelManager> manager = PackPanelmanager;
    button->AddListener([manager, press] {
        if (manager && manager->PackPanelctrl) press(*manager->PackPanelctrl);
    });
}
