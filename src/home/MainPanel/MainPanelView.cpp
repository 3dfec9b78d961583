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

template <class Widget>
Widget* Find(eng::Object& panel, const char* path) {
    eng::Object* o = panel.Find(path);
    return o ? o->GetComponent<Widget>() : nullptr;
}

}  // namespace

void MainPanelView::Init() {
    MainPanelmanager = GetComponent<MainPanelManager>();
    FindUI();
    if (QDText) QDText->text = Tools::StrAt(kLoadingTip);
    EventBind();
    MainPanelCtrl* ctrl = MainPanelmanager ? MainPanelmanager->MainPanelctrl.get() : nullptr;
    if (!ctrl) return;
    ctrl->Bhd = Bhd ? Bhd->object() : nullptr;
    ctrl->Mxd = Mxd ? Mxd->object() : nullptr;
    ctrl->ShowEp();
    ctrl->OpBo();
    // The price of the next build step comes from the build chain's part of the controller.
    ctrl->gameObject()->SendMessage("BuBo");
}

void MainPanelView::FindUI() {
    eng::Object& p = *gameObject();
    ObjBtnBox = Find<eng::Image>(p, "Bg/ObjBtnBox");
    SetBtn = Find<eng::Button>(p, "Bg/SetBtn");
    BuBtn = Find<eng::Button>(p, "Bg/Bu");
    OpBtn = Find<eng::Button>(p, "Bg/Op");
    OpIcon = Find<eng::Image>(p, "Bg/Op/Icon");
    TaiBtn = Find<eng::Button>(p, "Bg/Tai");
    PacBtn = Find<eng::Button>(p, "Bg/Pac");
    EquBtn = Find<eng::Button>(p, "Bg/Equ");
    PlaBtn = Find<eng::Button>(p, "Bg/PlayerBtn");
    ProBtn = Find<eng::Button>(p, "Bg/Pro");
    DABtn = Find<eng::Button>(p, "Bg/DA");
    SleBtn = Find<eng::Button>(p, "Bg/Sle");
    Mxd = Find<eng::Image>(p, "Bg/Pro/Ps");
    Bhd = Find<eng::Image>(p, "Bg/Bu/Ps");
    BuBo = Find<eng::Text>(p, "Bg/Bu/Bo");
    Bo = Find<eng::Text>(p, "Bg/Gbg/Bg/Bo");
    BoBg = Find<eng::RectTransform>(p, "Bg/Gbg/Bg");
    EpMax = Find<eng::Text>(p, "Bg/PlayerBtn/EpMax");
    EpNum = Find<eng::Text>(p, "Bg/PlayerBtn/EpNum");
    Ep = Find<eng::Slider>(p, "Bg/Ep");
    Rp = Find<eng::Slider>(p, "Bg/PlayerBtn/Rp");
    Lmap = Find<eng::Button>(p, "Bg/Lmap/Btn");
    Rmap = Find<eng::Button>(p, "Bg/Rmap/Btn");
    Lmn = Find<eng::Text>(p, "Bg/Lmap");
    Rmn = Find<eng::Text>(p, "Bg/Rmap");
    QDText = Find<eng::Text>(p, "Bg/QDText");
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
    button->AddListener([manager, method] {
        MainPanelCtrl* ctrl = manager ? manager->MainPanelctrl.get() : nullptr;
        if (ctrl && !ctrl->gameObject()->SendMessage(method))
            eng::Log::Debug(std::string("HUD button without its panel yet: ") + method);
    });
}
