#pragma once
// A row of the tool collection: a tap on an owned tool puts it on the companion, in the look slot
// its Tool Type names (1 weapon, 2 clothing, 3 back item, 4 vehicle), or makes it the pet.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}
struct Archive;

class SciencePanelItem : public eng::Script {
    ENG_SCRIPT(SciencePanelItem, eng::Script)
public:
    static constexpr int kPickedText = 4;  // Language position of the pick's toast

    eng::Ref<eng::Button> End;
    int str = -1;  // the row's tool position when the tool is owned, else -1

    ENG_FIELDS(str)

    void Start() override;
    void OnChick();
    // Spawns the pet.
    void Cc();

    ENG_METHODS(OnChick, Cc)

private:
    // The look field a pick of this tool sets, or nullptr for a pet.
    int* LookSlot(::Archive& record, int type) const;
};
