#pragma once
// A reply in the favour dialogue: what it costs (energy, items), the favour points it moves and
// the friend's answer. Choosing it pays, moves the points (a full level raises the friend's
// level, the energy regain and, at the last level, may unlock vehicle 1) and asks the next
// question.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}
struct FriendData;

class FavoranilityItem : public eng::Script {
    ENG_SCRIPT(FavoranilityItem, eng::Script)
public:
    // Language: too little energy, too few items (by id), vehicle unlocked (by id).
    static constexpr int kNoEnergy = 513, kNoItems = 511, kVehicleUnlocked = 701;
    static constexpr int kVehicle = 1;
    static constexpr int kVehicleGuide = 8, kVehicleGuideObj = 4;

    eng::Ref<eng::Button> OBJ;  // the row's own button
    int Id = 0;                 // the Friend row's Id
    int Prop = 0;
    int Ep = 0;
    int Exp = 0;
    int Num = 0;   // items of Prop the reply costs
    int Text = 0;  // Language position of the friend's answer
    int NpcId = 0;
    int Lv = 0;      // the level shown when the row was made
    int MaxExp = 0;  // that level's points
    int MaxLv = 0;

    void Start() override;
    void OnChink();
    void GuideR();

    // Whom the dialogue speaks over: the player figure's current target.
    static eng::Object* Listener();

    ENG_FIELDS(Id, Prop, Ep, Exp, Num, Text, NpcId, Lv, MaxExp, MaxLv)
    ENG_METHODS(OnChink, GuideR)

private:
    void Pay();
    void MovePoints(::FriendData& record);
    void RiseLevel(::FriendData& record);
    void UnlockVehicle();
    void Close();
};
