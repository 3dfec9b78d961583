#pragma once
// The main HUD's controller, as far as the world needs it: moving between the open rooms and the
// two markers the camera rig refreshes. The HUD's panel and the rest of its controller come with
// the HUD.

#include <cstdint>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

struct Archive;

class MainPanelCtrl : public eng::Script {
    ENG_SCRIPT(MainPanelCtrl, eng::Script)
public:
    eng::Ref<eng::Object> Bhd;  // marker on the build-step button
    eng::Ref<eng::Object> Mxd;  // marker on the companion-trip button
    int Opt = 0;
    // The 1-based room numbers the previous-room and next-room buttons show.
    int leftNumber = 0;
    int rightNumber = 0;
    bool leftShown = false;
    bool rightShown = false;

    void ShowMn();
    void Lmap();
    void Rmap();
    void MxTips();

    // ===== BUILD CHAIN (owned by the build chain; defined in MainPanelCtrlBuild.cpp) =====
    // The build button's handler, the purchase, the free step, the one-second lock, the model
    // swap of a slot and the price and badge of the next step. Add their declarations and fields
    // here; add their callbacks by name ("BtnCD") to the ENG_METHODS list below.
    bool Btncd = false;
    int64_t BuTbo = -1;  // the next build step's price; -1 once all are built
    void BtnTip();  // (its definition still sits in MainPanelCtrl.cpp; move it to your file)
    // ===== END BUILD CHAIN =====

    ENG_METHODS(ShowMn, Lmap, Rmap, BtnTip, MxTips)

private:
    ::Archive& Record() const;
    void ShowRoomInView();
};
