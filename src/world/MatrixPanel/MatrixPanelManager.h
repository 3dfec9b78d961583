#pragma once
// The teleport-circle panel: the circles that can be reached from the one it is open at, each
// with its energy cost.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MatrixPanelCtrl;
class MatrixPanelView;

class MatrixPanelManager : public eng::Script {
    ENG_SCRIPT(MatrixPanelManager, eng::Script)
public:
    eng::Ref<MatrixPanelCtrl> MatrixPanelctrl;
    eng::Ref<MatrixPanelView> MatrixPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
