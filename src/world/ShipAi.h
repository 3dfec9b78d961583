#pragma once
// The armed ship: a salvo of two cannon balls from a pair of its six mounts, paid in gold; the
// guns reload 3 s after the second shot.

#include <array>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ShipAi : public eng::Script {
    ENG_SCRIPT(ShipAi, eng::Script)
public:
    static constexpr int kReloadingText = 761;
    static constexpr int kNoGoldText = 762;
    static constexpr int kGoldNeeded = 3;  // more than 2 gold is asked; 2 is paid
    static constexpr int kSalvoPrice = 2;
    static constexpr float kSecondShot = 0.2f;
    static constexpr float kReload = 3;

    eng::Ref<eng::Object> PaoA, PaoB, PaoC, PaoD, PaoE, PaoF;
    bool isZd = false;  // loaded

    void Start() override;
    void ShipAtt(int Chao);
    void KaiPaoA();
    void KaiPaoB();
    void KaiPaoC();
    void KaiPaoD();
    void KaiPaoE();
    void KaiPaoF();
    void ZD();

    ENG_FIELDS(isZd)
    ENG_METHODS(ShipAtt, KaiPaoA, KaiPaoB, KaiPaoC, KaiPaoD, KaiPaoE, KaiPaoF, ZD)

private:
    void Shoot(eng::Object* mount);
};
