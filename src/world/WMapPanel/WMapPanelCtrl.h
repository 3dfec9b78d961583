#pragma once
// The logic of the world-map panel: the selection (the open map until an entry is chosen), its
// texts, and the flight, which spends one ticket (item 251) and lands at the chosen map's landing
// slot once that slot shows the model its map asks for.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class WMapPanelManager;
class WMapPanelView;

class WMapPanelCtrl : public eng::Script {
    ENG_SCRIPT(WMapPanelCtrl, eng::Script)
public:
    static constexpr int kTicket = 251;
    static constexpr int kHereText = 737;
    static constexpr int kNoTicketText = 740;
    static constexpr int kNoLandingText = 738;
    static constexpr int kNotRebuiltText = 739;

    eng::Ref<WMapPanelManager> WMapPanelmanager;
    std::string MapName;  // the chosen map's scene; empty: the open scene
    bool isFei = false;   // the selection is another map than the open one

    void Init();
    // Marks the open map's entry and shows the selection.
    void NowPlayer();
    void Show();
    // Unmarks the open map's entry.
    void BackPlayer();
    // Closes the panel, dropping the selection.
    void Back();
    // The flight to the selected map.
    void Fei();

    ENG_METHODS(NowPlayer, Show, BackPlayer, Back, Fei)

private:
    WMapPanelView* View() const;
    void TintOpenEntry(float r, float g, float b, float a);
    void Fly(const std::string& scene, int slotId);
};
