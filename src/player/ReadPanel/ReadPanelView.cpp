/*
 * Finds the work bar's slider for the controller, which skips its updates when the reference is
 * null.
 */
#include "player/ReadPanel/ReadPanelView.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Slider.h"
#include "player/ReadPanel/ReadPanelManager.h"

ENG_REGISTER(ReadPanelView)

void ReadPanelView::Init() {
    ReadPanelmanager = GetComponent<ReadPanelManager>();
    FindUI();
}

void ReadPanelView::FindUI() {
    Slider = gameObject()->FindComponent<eng::Slider>("Bg/Slider");
}
