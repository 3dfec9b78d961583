// The HUD's order bubbles: one card at a time slides into a free slot of the bubble row, asking
// for an item drawn from the drop rows the build chain has reached.

#include <algorithm>
#include <string>

#include "home/MainPanel/DdItem.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/MainPanel/MoveItem.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"

namespace {

constexpr int kAlternateFrom = 5;  // from this step the two drop columns take turns
constexpr int kAsked = 3;
constexpr float kStartHeight = 1080;  // the card starts above the screen and slides down
constexpr const char* kCardTemplate = "DdItem";

// The first of the row's first `slots` children that holds no card.
eng::Object* FreeSlot(eng::Object& row, int slots) {
    const int n = std::min<int>(slots, static_cast<int>(row.childCount()));
    for (int i = 0; i < n; ++i)
        if (row.child(i)->childCount() == 0) return row.child(i);
    return nullptr;
}

}  // namespace

void MainPanelCtrl::MakeDd() {
    if (DdNum >= DMNum) return;
    ++DdNum;
    const ::Archive& r = Record();
    const int b = std::min(r.NBuId, kBuildSteps);
    bool secondColumn = false;
    if (r.NBuId >= kAlternateFrom) {
        secondColumn = Pro != 0;
        Pro = secondColumn ? 0 : 1;
    }
    const DataManager& tables = *DataManager::_Instance;
    const int rows = eng::At(tables.mapprop, b - 1, "MapProp").Go;
    const ::Drop& drop = eng::At(tables.drop, eng::Random::Shared().Range(0, rows), "Drop");
    const int item = secondColumn ? drop.Bo : drop.ProductId;
    MainPanelView* view = View();
    eng::Object* slot = view && view->Dd ? FreeSlot(*view->Dd, DMNum) : nullptr;
    if (!slot) return;  // counted, as the row is full; the count frees as cards are paid
    const ::Prop& prop = eng::At(tables.prop, item, "Prop");
    eng::Engine& engine = eng::Engine::Current();
    auto card = engine.resources().LoadTemplate(kCardTemplate);
    eng::Object* made =
        card ? card->Instantiate(engine.scene(), engine.resources(), slot) : nullptr;
    if (!made) return;
    if (auto* icon = made->FindComponent<eng::Image>("Icon"))
        icon->sprite = Tools::ToIcon(prop.IconId);
    if (auto* coins = made->FindComponent<eng::Text>("Bo")) coins->text = std::to_string(prop.Gold);
    if (auto* units = made->FindComponent<eng::Text>("Num"))
        units->text = "×" + std::to_string(kAsked);
    made->SetLocalPosition({0, kStartHeight, 0});
    DdItem* order = made->GetComponent<DdItem>();
    if (!order) order = made->AddComponent<DdItem>();
    order->Bo = prop.Gold;
    order->Prop = item;
    order->Num = kAsked;
    made->AddComponent<MoveItem>()->Initb();
}

void MainPanelCtrl::OverDd() {
    DdNum = std::max(DdNum - 1, 0);
}
