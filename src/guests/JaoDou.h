#pragma once
// A greeter that places a visitor in the home when its scene starts: world object 2026, unless
// rebuild slot 63 holds model 5147, when one start in four brings 2025 and the others 2027.

#include "platform/scene/Script.h"

class JaoDou : public eng::Script {
    ENG_SCRIPT(JaoDou, eng::Script)
public:
    static constexpr int kLine = 780;  // Language position
    static constexpr int kSlot = 63, kSlotModel = 5147;
    static constexpr int kUsualVisitor = 2026, kRareVisitor = 2025, kOtherVisitor = 2027;
    static constexpr int kVisitorMap = 309;

    void Start() override;
    // The world object (a list position) of this start's visitor.
    static int ChooseVisitor();
};
