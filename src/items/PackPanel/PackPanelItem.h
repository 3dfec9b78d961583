#pragma once
// An item object in a cell: a stack of the pack (Their 1; a page row, `str` = `Num` = the item
// id), of a storage box (2) or of the pet pack (3), `Num` being its cell index. A tap selects it;
// a drag carries it over the panels and its drop moves, swaps or merges the stack, or moves it
// into another container's zone or onto a quick slot.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "platform/ui/RaycastFilter.h"

namespace eng {
class Button;
class Camera;
class Object;
}  // namespace eng

class PackPanelItem : public eng::Script, public eng::RaycastFilter {
    ENG_SCRIPT(PackPanelItem, eng::Script)
public:
    static constexpr int kPack = 1, kBox = 2, kPetPack = 3;

    eng::Ref<eng::Button> end;
    int str = 0;
    int Their = 0;
    int Num = 0;
    int BuildID = 0;
    static eng::Ref<eng::Object> canvasTra;  // the UI root, found once
    eng::Ref<eng::Object> nowParent;
    bool isRaycastLocationValid = true;
    eng::Ref<eng::Camera> canvasCamera;
    bool iskia = true;
    glm::vec3 PlayerPos{0.0f};

    ENG_FIELDS(str, Their, Num, BuildID, isRaycastLocationValid, iskia)

    void Start() override;
    void OnChick();
    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;
    bool IsRaycastLocationValid(glm::vec2 screenPoint) override;
    void Deselect();
    void MoveOver();
    static void SetParentAndPosition(eng::Object* child, eng::Object* parent);
    void Delay();

    // The selection highlight "Image"; nullptr when the template has none.
    eng::Object* Highlight() const;
    void ShowHighlight(bool shown);
    // Whether a drag can start: not on a quick slot.
    bool draggable() const { return draggable_; }

    ENG_METHODS(OnChick, Deselect, MoveOver, Delay)

private:
    void Drop(eng::Object* target);
    void ReturnToCell();
    void Finish();  // the stack changed: the object goes
    void ShowZones();
    void OnQuickSlot(bool slotA);

    bool draggable_ = true;
    bool dragging_ = false;
};
