/*
 * Collects the pack panel's widgets by path and connects its buttons to the controller. Init looks
 * up the manager first, because each binding is given it, and runs FindUI before EventBind,
 * because the bindings read the button references FindUI stores. The controller is named through
 * the manager's PackPanelctrl field, so the view keeps no reference to it.
 */
#include "items/PackPanel/PackPanelView.h"

#include "home/VideoTools.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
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
    // The two templates are loaded from the engine's resources by name; the widgets are searched
    // for under the panel.
    PackPanelItem = eng::Engine::Current().resources().LoadTemplate("PackPanelItem");
    Grid = eng::Engine::Current().resources().LoadTemplate("Grid");
    Pet_Prop = panel.Find("Bg/Pack/Pet_Prop");
    PackG = panel.FindComponent<eng::Image>("Bg/Pack/PackG");
    PetG = panel.FindComponent<eng::Image>("Bg/Pack/PetG");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    PetPack = panel.Find("Bg/PetPack");
    Pa = panel.FindComponent<eng::Button>("Bg/Pack/Pa");
    Pb = panel.FindComponent<eng::Button>("Bg/Pack/Pb");
    Pc = panel.FindComponent<eng::Button>("Bg/Pack/Pc");
    Pd = panel.FindComponent<eng::Button>("Bg/Pack/Pd");
    Pe = panel.FindComponent<eng::Button>("Bg/Pack/Pe");
    Pf = panel.FindComponent<eng::Button>("Bg/Pack/Pf");
    // This button's object is named PMax, unlike Pa to Pf, whose fields match their object names.
    Pm = panel.FindComponent<eng::Button>("Bg/Pack/PMax");
    MaxN = panel.FindComponent<eng::Text>("Bg/Pack/MaxN");
    Tips = panel.FindComponent<eng::Text>("Bg/Pack/Tips");
    // Paths here start at PetPack, so "Bg/Back" is "Bg/PetPack/Bg/Back" seen from the panel.
    // Without PetPack both references stay empty, and EventBind passes null for them.
    if (PetPack) {
        Petb = PetPack->FindComponent<eng::Button>("Bg/Back");
        PetAd = PetPack->FindComponent<eng::Button>("Bg/Adkf");
    }
    Use = panel.FindComponent<eng::Button>("Bg/Use");
    Give = panel.FindComponent<eng::Button>("Bg/Give");
}

void PackPanelView::EventBind() {
    using M = PackPanelManager;
    using C = PackPanelCtrl;
    BindButton(BackBtn.get(), PackPanelmanager, &M::PackPanelctrl, &C::Back);
    BindButton(Pa.get(), PackPanelmanager, &M::PackPanelctrl, &C::Pga);
    BindButton(Pb.get(), PackPanelmanager, &M::PackPanelctrl, &C::Pgb);
    BindButton(Pc.get(), PackPanelmanager, &M::PackPanelctrl, &C::Pgc);
    BindButton(Pd.get(), PackPanelmanager, &M::PackPanelctrl, &C::Pgd);
    BindButton(Pe.get(), PackPanelmanager, &M::PackPanelctrl, &C::Pge);
    BindButton(Pf.get(), PackPanelmanager, &M::PackPanelctrl, &C::Pgf);
    BindButton(Pm.get(), PackPanelmanager, &M::PackPanelctrl, &C::Pgm);
    BindButton(Petb.get(), PackPanelmanager, &M::PackPanelctrl, &C::Petmb);
    BindButton(PetAd.get(), PackPanelmanager, &M::PackPanelctrl, &C::Adkf);
    BindButton(Use.get(), PackPanelmanager, &M::PackPanelctrl, &C::Use);
    // The controller argument goes unused: the hub opens this panel, and it is tested at each tap,
    // not when binding.
    BindButton(Give.get(), PackPanelmanager, &M::PackPanelctrl, [](C&) {
        if (UiManager::_Instance) UiManager::_Instance->InitWhiteToPanel();
    });
    // Adding items at will is a developer's tool.
    if (Give) Give->object()->SetActive(Tools::IsDevEnvironment());
    // Both images start hidden through their objects, which hides their children too; a layout may
    // lack either one.
    for (eng::Image* zone : {PackG.get(), PetG.get()})
        if (zone) zone->object()->SetActive(false);
}
