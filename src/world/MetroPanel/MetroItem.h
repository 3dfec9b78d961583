#pragma once
// One destination row of the station panel: its button boards the train for that destination
// once the fare, the row and the destination station allow it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class MetroItem : public eng::Script {
    ENG_SCRIPT(MetroItem, eng::Script)
public:
    static constexpr int kNoGoldText = 536;
    static constexpr int kNotRebuiltText = 744;
    static constexpr int kClosedText = 661;

    eng::Ref<eng::Button> End;
    int Cid = 0;    // the destination
    int Gold = 0;   // the fare
    int ZdNpc = 0;  // the model the destination station must show; 0: no check
    eng::Ref<eng::Text> NameT;
    eng::Ref<eng::Text> GoldT;

    void Start() override;
    void FindUI();
    // 1 when every station slot of the destination shows ZdNpc (or has no record), else 0.
    int ZdJudge() const;
    void OnChick();

    ENG_FIELDS(Cid, Gold, ZdNpc)
    ENG_METHODS(FindUI, OnChick)
};
