/*
 * Handles one item object of the pack, the pet pack or the box: a tap selects it and a drag moves
 * it. OnBeginDrag lifts it onto the canvas, OnDrag follows the pointer, and OnEndDrag passes what
 * lies below to Drop. Drop chooses by Their and the target's tag, and changes the slot through
 * Tools. The object is then either destroyed and drawn anew from the data, or put back into its
 * old cell. dragging_ links the three events, so a drag that was refused at its start has no later
 * effect.
 */
#include "items/PackPanel/PackPanelItem.h"

#include <array>
#include <string_view>

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "items/BoxPanel/BoxPanelCtrl.h"
#include "items/BoxPanel/BoxPanelManager.h"
#include "items/BoxPanel/BoxPanelView.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelManager.h"
#include "items/PackPanel/PackPanelView.h"
#include "items/SlotTools.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "shell/BindButton.h"
#include "shell/GridItem.h"
#include "shell/UiManager.h"

ENG_REGISTER(PackPanelItem)

eng::Ref<eng::Object> PackPanelItem::canvasTra;

namespace {

constexpr const char* kNoRoom = "没有空余位置了";
constexpr std::array<std::string_view, 9> kDropTags = {
    "Grid", "PackItem", "PetItem", "BoxItem", "PackG", "PetG", "BoxG", "ShowA", "ShowB"};

// Null while the hub or the pack panel is missing; a box item can be in use without a pack panel.
PackPanelCtrl* Pack() {
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->PackPanelManager ? hub->PackPanelManager->PackPanelctrl.get() : nullptr;
}

PackPanelView* PackView() {
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->PackPanelManager ? hub->PackPanelManager->PackPanelview.get() : nullptr;
}

BoxPanelView* BoxView() {
    BoxPanelCtrl* box = BoxPanelManager::CtrlOfHub();
    return box ? box->View() : nullptr;
}

void Redraw() {
    if (PackPanelCtrl* pack = Pack()) {
        // The old cells go first, since RefreshTwo can return before it clears them.
        pack->Cancel();
        pack->RefreshTwo();
    }
}

void ShowZone(eng::Image* zone, bool shown) {
    if (zone) zone->object()->SetActive(shown);
}

// What a drop landed on: the object under the pointer or the nearest of its parents that is an
// item object or carries a drop tag; nullptr for none.
eng::Object* DropTarget(eng::Object* hit) {
    // The pointer often hits an icon or text inside a row, so the search climbs to the row itself.
    // The item test comes before the tags, so a quick-slot item, whose tag was removed, is still
    // the target; Drop then finds no matching tag and returns the dragged object.
    for (eng::Object* o = hit; o; o = o->parent()) {
        if (o->GetComponent<PackPanelItem>()) return o;
        for (std::string_view tag : kDropTags)
            if (o->CompareTag(tag)) return o;
    }
    return nullptr;
}

// The box whose zone `zone` is: the box panel on the parent of the zone's parent.
::Architecture* BoxOfZone(eng::Object& zone) {
    eng::Object* up = zone.parent() ? zone.parent()->parent() : nullptr;
    auto* box = up ? up->GetComponent<BoxPanelCtrl>() : nullptr;
    return box ? Tools::OpenBox(box->str) : nullptr;
}

int FreeBoxCell() {
    BoxPanelCtrl* box = BoxPanelManager::CtrlOfHub();
    // -1 stands for no box panel as well as for what FreeCell itself reports; the move functions
    // receive it unchanged.
    return box ? box->FreeCell() : -1;
}

int FreePetCell() {
    PackPanelCtrl* pack = Pack();
    return pack ? pack->FreePetCell() : -1;
}

}  // namespace

void PackPanelItem::Start() {
    end = BindOwnButton(*this, &PackPanelItem::OnChick);
    // Box items are left out: an item in a box can be dragged even if its id is in a quick slot.
    if (Their == kBox || !UiManager::_Instance || !UiManager::_Instance->playerdata) return;
    const ::Archive& record = UiManager::_Instance->PlayerRecord();
    // A quick slot of 0 or below holds nothing (a cleared slot holds 0).
    const auto pin = [&](int slot, glm::vec4 tint) {
        // Compared by item id, not by cell, so the mark follows the item to any position.
        if (slot <= 0 || slot != str) return;
        draggable_ = false;
        if (auto* image = GetComponent<eng::Image>()) image->color = tint;
        // Without its tag the object matches no case in Drop, so other items cannot be merged or
        // exchanged with it.
        gameObject()->SetTag("Untagged");
    };
    pin(record.ShortcutA, {1, 0.35f, 0.35f, 1});
    pin(record.ShortcutB, {1, 0.9f, 0.3f, 1});
}

void PackPanelItem::OnChick() {
    if (Their == kPack || Their == kPetPack) {
        if (PackPanelCtrl* pack = Pack()) {
            // ExpurgatePlayer picks the pack by Type, so it has to be set first.
            pack->Type = Their;
            pack->ExpurgatePlayer(Num);
        }
    } else if (Their == kBox) {
        if (BoxPanelCtrl* box = BoxPanelManager::CtrlOfHub()) box->ExpurgatePlayer(Num);
    }
}

void PackPanelItem::Deselect() {
    if (Their == kBox) {
        if (BoxPanelCtrl* box = BoxPanelManager::CtrlOfHub()) box->BoxDeselect();
    } else if (PackPanelCtrl* pack = Pack()) {
        pack->PackDeselect();
    }
}

void PackPanelItem::OnBeginDrag(const eng::PointerEvent&) {
    if (!draggable_) return;
    // Must come before the change of parent: PackDeselect finds the selected item among the
    // children of its panel, and would miss this one once it hangs on the canvas.
    Deselect();
    // Shared between item objects and looked up again when the reference is empty.
    if (!canvasTra && UiManager::_Instance) canvasTra = UiManager::_Instance->Canvas;
    canvasCamera = eng::Camera::main();
    // Saved before the lift, as ReturnToCell needs it for a refused drop.
    nowParent = gameObject()->parent();
    if (canvasTra) gameObject()->SetParent(canvasTra.get());  // drawn above every panel
    isRaycastLocationValid = false;  // the drop hits what lies under the object
    dragging_ = true;
}

void PackPanelItem::OnDrag(const eng::PointerEvent& event) {
    if (!dragging_) return;
    if (auto* rect = GetComponent<eng::RectTransform>(); rect && canvasTra) {
        if (auto at =
                eng::RectTransform::ScreenPointToLocalPoint(canvasTra.get(), event.position)) {
            // A pet item has stretched anchors. They are brought together at the canvas middle
            // before the position is set, since anchoredPosition is measured from the anchors.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->anchoredPosition = *at;
        }
    }
    if (iskia) ShowZones();
}

// Lights the places an item can be moved to: a pack item lights the pet zone, a pet item the pack
// zone, and both light the box zone if the box is open. A box item lights both pack zones if the
// pack is open and turns its own off.
void PackPanelItem::ShowZones() {
    UiManager& hub = *UiManager::_Instance;
    PackPanelView* pack = PackView();
    BoxPanelView* box = BoxView();
    if (Their == kPetPack || Their == kPack) {
        if (pack) {
            ShowZone(pack->PackG.get(), Their == kPetPack);
            ShowZone(pack->PetG.get(), Their == kPack);
        }
        if (box && hub.BoxOpen) ShowZone(box->BoxG.get(), true);
    } else if (Their == kBox) {
        if (pack && hub.PackOpen) {
            ShowZone(pack->PackG.get(), true);
            ShowZone(pack->PetG.get(), true);
        }
        if (box) ShowZone(box->BoxG.get(), false);
    }
}

void PackPanelItem::OnEndDrag(const eng::PointerEvent& event) {
    if (!dragging_) return;
    dragging_ = false;
    // Drop may already have destroyed this object, but that takes effect at the end of the frame,
    // so the lines after it can still use its members.
    Drop(DropTarget(event.pointerCurrentRaycast));
    MoveOver();
    isRaycastLocationValid = true;
}

bool PackPanelItem::IsRaycastLocationValid(glm::vec2) {
    // False during a drag, which lets the pointer ray pass through the dragged object to the
    // target below.
    return isRaycastLocationValid;
}

void PackPanelItem::MoveOver() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    if (PackPanelView* pack = PackView(); pack && hub->PackOpen) {
        ShowZone(pack->PackG.get(), false);
        ShowZone(pack->PetG.get(), false);
    }
    if (BoxPanelView* box = BoxView(); box && hub->BoxOpen) ShowZone(box->BoxG.get(), false);
}

void PackPanelItem::SetParentAndPosition(eng::Object* child, eng::Object* parent) {
    // With either object missing the child stays where it is.
    if (!child || !parent) return;
    child->SetParent(parent);
    child->SetPosition(parent->position());
}

void PackPanelItem::Delay() {
    if (PackPanelCtrl* pack = Pack()) pack->RefreshTwo();
}

void PackPanelItem::ReturnToCell() {
    SetParentAndPosition(gameObject(), nowParent.get());
}

void PackPanelItem::Finish() {
    // Hidden at once, so that a redraw in the same call does not take it for a cell's item.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

void PackPanelItem::OnQuickSlot(bool slotA) {
    // Back under its panel first: the redraw below clears the children of the panel and would
    // leave an object on the canvas behind.
    ReturnToCell();
    ::Archive& record = UiManager::_Instance->PlayerRecord();
    int& mine = slotA ? record.ShortcutA : record.ShortcutB;
    int& other = slotA ? record.ShortcutB : record.ShortcutA;
    // Keeps one id out of both slots. If slot B holds 12 and item 12 is dropped on A, B is set to
    // 0 and A stays as it was; in the other case A takes 12.
    if (other == str)
        other = 0;
    else
        mine = str;
    // The new objects read the changed slots in Start and take their tint there.
    Redraw();
    UiManager& hub = *UiManager::_Instance;
    if (hub.MainPanelManager && hub.MainPanelManager->MainPanelctrl)
        hub.MainPanelManager->MainPanelctrl->MainPropIcon();
}

void PackPanelItem::Drop(eng::Object* target) {
    if (!target) return ReturnToCell();
    const std::string& tag = target->tag();
    auto* other = target->GetComponent<PackPanelItem>();
    auto* cell = target->GetComponent<GridItem>();
    if (Their == kPack) {
        // Two stacks with the same id are merged; different ids go to HanWeiPackProp with both
        // positions.
        if (tag == "PackItem" && other) {
            other->str == str ? Tools::MergeProp(Num, other->Num)
                              : Tools::HanWeiPackProp(Num, other->Num);
        } else if (tag == "Grid" && cell) {
            Tools::InProp(Num, cell->Id);
        } else if (tag == "PetG") {
            // The free cell may be -1. A refused move changes nothing on screen except that the
            // object goes back.
            if (!Tools::PackToPet(str, FreePetCell())) {
                eng::Log::Debug(kNoRoom);
                return ReturnToCell();
            }
        } else if (tag == "BoxG") {
            ::Architecture* box = BoxOfZone(*target);
            if (!box) return ReturnToCell();
            // Read before the move, because the move may fill the cell and the same answer decides
            // below whether the box is tidied or only redrawn.
            const int free = FreeBoxCell();
            Tools::PackToBox(*box, str, free);
            Finish();
            if (BoxPanelCtrl* panel = BoxPanelManager::CtrlOfHub())
                free >= 0 ? panel->Tidy() : panel->RefreshTwo();
            return Redraw();
        } else if (tag == "ShowA" || tag == "ShowB") {
            return OnQuickSlot(tag == "ShowA");
        } else {
            return ReturnToCell();
        }
        // Reached by moves inside the pack and by a successful move to the pet pack; the cases
        // above that return do their own redraw.
        Finish();
        return Redraw();
    }
    if (Their == kPetPack) {
        if (tag == "PetItem" && other) {
            other->str == str ? Tools::MergePetProp(Num, other->Num)
                              : Tools::HanWeiPetProp(Num, other->Num);
        } else if (tag == "Grid" && cell) {
            Tools::InPetProp(Num, cell->Id);
        } else if (tag == "PackG") {
            // Stacks count from 1 and cells from 0: the item in cell 0 is stack 1.
            Tools::PetToPack(Num + 1);
        } else if (tag == "BoxG") {
            ::Architecture* box = BoxOfZone(*target);
            // The box comes from the zone that was hit, as a pet item has no box of its own to go
            // by.
            if (!box || !Tools::PetToBox(*box, Num + 1, FreeBoxCell())) {
                eng::Log::Debug(kNoRoom);
                return ReturnToCell();
            }
            Finish();
            if (BoxPanelCtrl* panel = BoxPanelManager::CtrlOfHub()) panel->RefreshTwo();
            return Redraw();
        } else {
            return ReturnToCell();
        }
        Finish();
        return Redraw();
    }
    if (Their == kBox) {
        // Here the source box is found by the item's own BuildID. It may be missing, so moves out
        // of the box test it, while moves inside pass BuildID on.
        BoxPanelCtrl* panel = BoxPanelManager::CtrlOfHub();
        ::Architecture* box = Tools::OpenBox(BuildID);
        if (tag == "BoxItem" && other) {
            other->str == str ? Tools::MergeBoxProp(Num, other->Num, BuildID)
                              : Tools::HanWeiBoxProp(Num, other->Num, BuildID);
        } else if (tag == "Grid" && cell) {
            Tools::InBoxProp(Num, cell->Id, BuildID);
        } else if (tag == "PackG") {
            if (!box) return ReturnToCell();
            Tools::BoxToPack(*box, Num + 1);
            Finish();
            if (panel) panel->RefreshTwo();
            // Tidy merges the arrived items into stacks with room and redraws the pack itself, so
            // no Redraw follows.
            if (PackPanelCtrl* pack = Pack()) pack->Tidy();
            return;
        } else if (tag == "PetG") {
            // The old parent is still known at this point, so a missing box or a full pet pack
            // just sends the object back.
            if (!box || !Tools::BoxToPet(*box, Num + 1, FreePetCell())) {
                eng::Log::Debug(kNoRoom);
                return ReturnToCell();
            }
        } else {
            return ReturnToCell();
        }
        Finish();
        if (panel) panel->RefreshTwo();
        // Moves inside the box do not touch the pack panel; only a move to the pet pack needs it
        // drawn again.
        if (tag == "PetG") Redraw();
        return;
    }
    // An item of no known owner is never moved, only put back.
    ReturnToCell();
}

eng::Object* PackPanelItem::Highlight() const {
    // The highlight is the child named "Image". Toggle reads its active state to tell a second tap
    // from a first, so it is part of the selection logic and not just a decoration.
    return gameObject()->Find("Image");
}

void PackPanelItem::ShowHighlight(bool shown) {
    if (eng::Object* image = Highlight()) image->SetActive(shown);
}
