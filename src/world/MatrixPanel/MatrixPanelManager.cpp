/*
 * Builds the panel's two halves in a fixed order: the view's Init already asks the controller for
 * the first list.
 */
#include "world/MatrixPanel/MatrixPanelManager.h"

#include "platform/scene/Registry.h"
#include "world/MatrixPanel/MatrixPanelCtrl.h"
#include "world/MatrixPanel/MatrixPanelView.h"

ENG_REGISTER(MatrixPanelManager)

void MatrixPanelManager::Init() {
    MatrixPanelctrl = gameObject()->AddComponent<MatrixPanelCtrl>();
    MatrixPanelctrl->Init();
    MatrixPanelview = gameObject()->AddComponent<MatrixPanelView>();
    MatrixPanelview->Init();
}
