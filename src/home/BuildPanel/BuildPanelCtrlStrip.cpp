// The building menu's strip of up to four buttons under the selected building: filled from a
// button set, slid in and out by the buttons themselves.

#include "home/BuildPanel/BodyBtnItem.h"
#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelView.h"
#include "home/BuildTools.h"
#include "platform/core/Engine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"

namespace {

constexpr int kCountdown = 4;

// The width of a strip button, from its template.
float ButtonWidth(eng::Object& button) {
    auto* rect = button.GetComponent<eng::RectTransform>();
    return rect ? rect->sizeDelta.x : 0;
}

void PlaceAt(eng::Object& widget, glm::vec2 at) {
    if (auto* rect = widget.GetComponent<eng::RectTransform>()) rect->anchoredPosition = at;
}

}  // namespace

// Rebuilds the strip from the btn rows whose Id is `set`, in table order, and stops at
// kStripButtons. The old buttons are destroyed first, and a set without rows leaves an empty box
// switched on. When the template or a copy of it is missing, the method returns early, with the
// buttons made so far and the box not yet centred.
void BuildPanelCtrl::ShowBtn(int set, bool showCountdown) {
    BtnEliminate();
    BuildPanelView* view = View();
    if (!view || !view->ObjBtnBox) return;
    view->ObjBtnBox->SetActive(true);
    eng::Engine& engine = eng::Engine::Current();
    int made = 0;
    float width = 0;
    for (const ::button& row : DataManager::_Instance->btn) {
        if (made == kStripButtons) break;
        // The countdown row is skipped before `made` grows, so leaving it out opens no gap between
        // the buttons.
        if (row.Id != set || (row.Type == kCountdown && !showCountdown)) continue;
        if (!view->BodyBtnItem) return;
        eng::Object* b = view->BodyBtnItem->Instantiate(engine.scene(), engine.resources(),
                                                        view->ObjBtnBox.get());
        if (!b) return;
        if (auto* name = b->FindComponent<eng::Text>("Name")) name->text = Tools::StrHin(row.Name);
        if (auto* image = b->GetComponent<eng::Image>())
            image->sprite = Tools::PlayerAccoutIcon(row.IconId);
        auto* item = b->GetComponent<BodyBtnItem>();
        if (!item) item = b->AddComponent<BodyBtnItem>();
        item->Init();
        item->str = row.Id;
        item->Type = row.Type;
        if (item->CountDownBtn) item->CountDownBtn->gameObject()->SetActive(false);
        width = ButtonWidth(*b);
        PlaceAt(*b, {(width + kStripGap) * float(made), kStripY});
        item->BodyStr = BodyBtnItem::kSlidingIn;
        ++made;
    }
    // The buttons stand one step apart from the box's origin, so the box moves back by half their
    // spread. With three buttons and a step of 100 they stand at 0, 100 and 200, and the box goes
    // to -100.
    PlaceAt(*view->ObjBtnBox, {(width + kStripGap) * 0.5f * float(1 - made), 0});
}

// Tells the buttons to slide out but leaves the box active; BtnTrue is what hides it.
void BuildPanelCtrl::BtnFalse() {
    BuildPanelView* view = View();
    if (!view || !view->ObjBtnBox || !view->ObjBtnBox->activeInHierarchy()) return;
    for (const auto& child : view->ObjBtnBox->children())
        if (auto* item = child->GetComponent<BodyBtnItem>())
            item->BodyStr = BodyBtnItem::kSlidingOut;
}

// Also ends the scripted camera that GoodsItemMove::GenerateTwo switches on for a pending
// building.
void BuildPanelCtrl::BtnTrue() {
    if (BuildPanelView* view = View(); view && view->ObjBtnBox) view->ObjBtnBox->SetActive(false);
    Tools::ScriptedCamera(false);
}

void BuildPanelCtrl::BtnEliminate() {
    BuildPanelView* view = View();
    if (!view || !view->ObjBtnBox) return;
    for (const auto& child : view->ObjBtnBox->children()) eng::Destroy(child.get());
}
