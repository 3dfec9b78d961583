#pragma once
// An item object of the pack: a page row, which is also the cell of the item it shows. `str` is
// the item's Id, `Num` its slot number (pack position + 1). A tap selects it in the pack.

#include <string>

#include "platform/scene/Script.h"

namespace eng {
class Object;
}

class PackPanelItem : public eng::Script {
    ENG_SCRIPT(PackPanelItem, eng::Script)
public:
    std::string str;
    int Their = 0;
    int Num = 0;

    void Start() override;
    void OnChick();
    // The selection highlight "Image"; nullptr when the template has none.
    eng::Object* Highlight() const;
    void ShowHighlight(bool shown);

    ENG_METHODS(OnChick)
};
