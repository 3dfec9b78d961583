/*
 * Lists the destinations that can be chosen at one station. JC, the station object, must be set
 * before Refresh: its BuildAi Id selects the rows of the Convey table. Each matching row becomes a
 * MetroItem that carries the destination, fare and expected model, and checks them itself when
 * tapped. Back closes the panel and forgets the station.
 */
#include "world/MetroPanel/MetroPanelCtrl.h"

#include "home/BuildAi.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "world/MetroPanel/MetroItem.h"
#include "world/MetroPanel/MetroPanelManager.h"
#include "world/MetroPanel/MetroPanelView.h"
#include "world/TravelTools.h"

ENG_REGISTER(MetroPanelCtrl)

namespace {
const char* const kMetro = "Zd";
}

void MetroPanelCtrl::Init() {
    MetroPanelmanager = GetComponent<MetroPanelManager>();
}

MetroPanelView* MetroPanelCtrl::View() const {
    return MetroPanelmanager ? MetroPanelmanager->MetroPanelview.get() : nullptr;
}

void MetroPanelCtrl::Refresh() {
    // Without a station there is nothing to list, so the panel closes instead of showing old rows.
    if (!JC) return Back();
    const auto* station = JC->GetComponent<BuildAi>();
    NpcID = station ? station->Id : 0;
    const std::string suffix = Tools::StrHin(kFareText);
    // The old rows are cleared before the view is checked for a template, so a missing template
    // leaves the list empty.
    ShanChu();
    MetroPanelView* view = View();
    if (!view || !view->Content || !view->ZhanDian) return;
    const auto& rows = DataManager::_Instance->convey;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ::Convey& row = rows[i];
        // A row must match both the "Zd" area and this station's id.
        if (row.AreaO != kMetro || row.NpcId != NpcID) continue;
        eng::Object* made =
            view->ZhanDian->Instantiate(eng::Engine::Current().scene(),
                                        eng::Engine::Current().resources(), view->Content.get());
        auto* item = made ? made->GetComponent<MetroItem>() : nullptr;
        if (!item) continue;
        // The number is the row's position in the whole table, so names can have gaps: matches at
        // 3 and 7 become "Zd3" and "Zd7".
        made->SetName(kMetro + std::to_string(i));
        item->Cid = row.Id;
        item->Gold = row.Gold;
        item->ZdNpc = row.ZdNpc;
        // Looks up the labels now, because the next two lines write to them.
        item->FindUI();
        if (item->NameT) item->NameT->text = Tools::StrHin(Tools::MapName(row.MapId));
        if (item->GoldT) item->GoldT->text = std::to_string(row.Gold) + suffix;
    }
}

// Destroyed rows stay children until the frame ends: hidden at once, they are gone for a tap.
void MetroPanelCtrl::ShanChu() {
    MetroPanelView* view = View();
    if (!view || !view->Content) return;
    for (const auto& child : view->Content->children()) {
        child->SetActive(false);
        eng::Destroy(child.get());
    }
}

void MetroPanelCtrl::Back() {
    // Callers that still need the station must read JC before closing, as MetroItem::OnChick does.
    JC = nullptr;
    NpcID = 0;
    gameObject()->SetActive(false);
}
