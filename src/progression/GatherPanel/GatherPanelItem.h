#pragma once
// A row of the wardrobe: a tap on a piece the slot may use puts it on (a pet is put away by a
// second tap), then the profile and the list are drawn again, and the stats are worked out anew
// and saved. A tap on the piece in use, or on a locked one, changes nothing.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}
struct Archive;

class GatherPanelItem : public eng::Script {
    ENG_SCRIPT(GatherPanelItem, eng::Script)
public:
    eng::Ref<eng::Button> End;
    int str = 0;    // the list's kind
    int stade = 0;  // 0 plain, 2 free to use (mounts, pets), 1 locked
    int ID = 0;     // Id of the listed table row

    ENG_FIELDS(str, stade, ID)

    void Start() override;
    void OnChick();

    ENG_METHODS(OnChick)

private:
    // Puts the pet away when it is the one out, else makes it the pet (the pet pack grows to
    // what it brings, never shrinks), and spawns or removes it.
    void PickPet(::Archive& record) const;
};
