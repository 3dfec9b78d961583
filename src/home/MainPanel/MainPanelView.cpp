/*
 * Ties the HUD's widgets to its controller: it looks them up by path, turns button taps into
 * controller calls by method name, and then triggers the first drawing of energy, unlock-step
 * button and build price. The lookup has to precede the binding, since a button not found by then
 * gets no listener. The manager must already hold the controller, or the first drawing is skipped.
 */
#include "home/MainPanel/MainPanelView.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(MainPanelView)

namespace {

constexpr int kLoadingTip = 328;  // by list position

}  // namespace

void MainPanelView::Init() {
    // Taken before EventBind, because each listener copies this reference; bound earlier, the
    // buttons would hold an empty manager and ignore taps.
    MainPanelmanager = GetComponent<MainPanelManager>();
    FindUI();
    if (QDText) QDText->text = Tools::StrAt(kLoadingTip);
    EventBind();
    MainPanelCtrl* ctrl = MainPanelmanager ? MainPanelmanager->MainPanelctrl.get() : nullptr;
    if (!ctrl) return;
    // The badges go over before the "BuBo" message below: that method ends in BtnTip, which
    // switches the build badge on or off and skips it while the reference is empty.
    ctrl->Bhd = Bhd ? Bhd->object() : nullptr;
    ctrl->Mxd = Mxd ? Mxd->object() : nullptr;
    ctrl->ShowEp();
    ctrl->OpBo();
    // The price of the next build step comes from the build chain's part of the controller.
    ctrl->gameObject()->SendMessage("BuBo");
}

void MainPanelView::FindUI() {
    eng::Object& p = *gameObject();
    ObjBtnBox = p.FindComponent<eng::Image>("Bg/ObjBtnBox");
    SetBtn = p.FindComponent<eng::Button>("Bg/SetBtn");
    BuBtn = p.FindComponent<eng::Button>("Bg/Bu");
    OpBtn = p.FindComponent<eng::Button>("Bg/Op");
    OpIcon = p.FindComponent<eng::Image>("Bg/Op/Icon");
    TaiBtn = p.FindComponent<eng::Button>("Bg/Tai");
    PacBtn = p.FindComponent<eng::Button>("Bg/Pac");
    EquBtn = p.FindComponent<eng::Button>("Bg/Equ");
    PlaBtn = p.FindComponent<eng::Button>("Bg/PlayerBtn");
    ProBtn = p.FindComponent<eng::Button>("Bg/Pro");
    DABtn = p.FindComponent<eng::Button>("Bg/DA");
    SleBtn = p.FindComponent<eng::Button>("Bg/Sle");
    // Both badges are children called "Ps", so only the parent in the path tells the trip badge
    // from the build badge.
    Mxd = p.FindComponent<eng::Image>("Bg/Pro/Ps");
    Bhd = p.FindComponent<eng::Image>("Bg/Bu/Ps");
    BuBo = p.FindComponent<eng::Text>("Bg/Bu/Bo");
    Bo = p.FindComponent<eng::Text>("Bg/Gbg/Bg/Bo");
    BoBg = p.FindComponent<eng::RectTransform>("Bg/Gbg/Bg");
    EpMax = p.FindComponent<eng::Text>("Bg/PlayerBtn/EpMax");
    EpNum = p.FindComponent<eng::Text>("Bg/PlayerBtn/EpNum");
    Ep = p.FindComponent<eng::Slider>("Bg/Ep");
    Rp = p.FindComponent<eng::Slider>("Bg/PlayerBtn/Rp");
    Lmap = p.FindComponent<eng::Button>("Bg/Lmap/Btn");
    Rmap = p.FindComponent<eng::Button>("Bg/Rmap/Btn");
    Lmn = p.FindComponent<eng::Text>("Bg/Lmap");
    Rmn = p.FindComponent<eng::Text>("Bg/Rmap");
    QDText = p.FindComponent<eng::Text>("Bg/QDText");
    Zy = p.Find("Bg/Zy");
    Dd = p.Find("Bg/Ddb");
    Xing = p.Find("Bg/Xing");
}

void MainPanelView::EventBind() {
    Bind(SetBtn.get(), "Set");
    Bind(BuBtn.get(), "BuT");
    Bind(OpBtn.get(), "Op");
    Bind(TaiBtn.get(), "TaiBtn");
    Bind(PacBtn.get(), "Pac");
    Bind(EquBtn.get(), "Sci");
    Bind(PlaBtn.get(), "PlaAcc");
    Bind(ProBtn.get(), "ProBtn");
    Bind(DABtn.get(), "Diary");
    Bind(SleBtn.get(), "AddEp");
    Bind(Lmap.get(), "Lmap");
    Bind(Rmap.get(), "Rmap");
}

void MainPanelView::Bind(eng::Button* button, const char* method) {
    if (!button) return;
    eng::Ref<MainPanelManager> manager = MainPanelmanager;
    // The controller is looked up at each tap, not captured. Only the pointer to the method name
    // is kept, so callers must pass a string that outlives the button, such as a literal.
    button->AddListener([manager, method] {
        MainPanelCtrl* ctrl = manager ? manager->MainPanelctrl.get() : nullptr;
        // A false result means no method took the name; it is logged and the tap has no other
        // effect.
        if (ctrl && !ctrl->gameObject()->SendMessage(method))
            eng::Log::Debug(std::string("HUD button without its panel yet: ") + method);
    });
}
