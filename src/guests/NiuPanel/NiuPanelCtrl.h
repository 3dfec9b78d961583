#pragma once
// The logic of the capsule machine: the grand prize (the next unowned tool of the machine's
// group, or coins), one prize row per grade drawn from the machine's band of "Json/NiuDan", the
// paid draw, the ten video draws and the pity counter that makes draw 201 always win.

#include <array>
#include <cstdint>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NiuPanelManager;
class NiuPanelView;

class NiuPanelCtrl : public eng::Script {
    ENG_SCRIPT(NiuPanelCtrl, eng::Script)
public:
    static constexpr int kRowsPerBand = 10;
    static constexpr int kToolsPerMachine = 4;
    static constexpr int kCoinPrizeIcon = 38;  // Icon position
    // Language positions.
    static constexpr int kCoinPrizeWord = 38;
    static constexpr int kTooFewCoinsText = 7;
    static constexpr int kCoinPrizeText = 40;
    static constexpr int kToolPrizeText = 41;
    // The pity counter: no grand prize before draw 50, one in a hundred from then, always
    // past 200.
    static constexpr int kFirstLuckyDraw = 50;
    static constexpr int kSureDraw = 200;
    static constexpr int kLuckyRolls = 100;  // of 10000
    static constexpr int kVideoDraws = 10;

    eng::Ref<NiuPanelManager> NiuPanelmanager;
    int GpA = -1, GpB = -1, GpC = -1, GpD = -1, GpE = -1;       // NiuDan rows of grades A to E
    int Propa = 0, Propb = 0, Propc = 0, Propd = 0, Prope = 0;  // their items
    int Type = 0;                                               // the machine type
    int DaJi = 0;  // tool position of the grand prize; 0: coins
    int Pniu = 0;  // price of one draw
    int Boxy = 0;  // coins of the coin grand prize

    void Init();
    // Opens the machine of type `Ty` whose draw costs `Pro` coins.
    void Refresh(int Ty, int Pro);
    void LuckBo();
    void LuckProp();
    // The grade's new row in the band of type `ty`, never its previous row `p`.
    int Sui(int p, int ty);
    void NiuD();
    // One draw of a video's ten, run by its timed callback.
    void Coj();
    void ADan();
    void MakeOdID();
    void Adcj();
    void Back();

    // The first NiuDan row of type `ty`'s band and its coin grand prize.
    static int BandStart(int ty);
    static int CoinPrize(int ty);

    ENG_METHODS(NiuD, Coj, ADan, MakeOdID, Adcj, Back, LuckBo, LuckProp)

private:
    NiuPanelView& View() const;
    // One draw, paid or free: the pity counter, then the grand prize or a graded item.
    void Draw();
    void GrandPrize();
    void GradePrize();
    std::array<int*, 5> Grades();
    void ShowGradeIcons();
    int pendingDraws_ = 0;  // video draws scheduled and not yet run
};
