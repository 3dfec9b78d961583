#pragma once
// The logic of the map-founding panel: the list of the maps, and the start. A map of type 1 is
// the home and simply opens "Main"; another is founded from its random-map row: it becomes the
// slot's map, the maker on "GameMap" is set up to scatter the row's object, and "Main" opens.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class FoundPanelManager;
class FoundPanelView;
struct Map;
struct MapRandom;
struct Data;

class FoundPanelCtrl : public eng::Script {
    ENG_SCRIPT(FoundPanelCtrl, eng::Script)
public:
    static constexpr int kNoRecordText = 632;
    static constexpr int kEnterDirectly = 1;

    eng::Ref<FoundPanelManager> FoundPanelmanager;
    int ID = 0;    // the chosen map's Id
    int type = 0;  // the chosen map's Type

    void Init();
    void Refresh();
    void Cancel();
    void Back();
    void StarGame();

    ENG_METHODS(Refresh, Cancel, Back, StarGame)

private:
    FoundPanelView* View() const;
    void AddRow(const ::Map& map);
    // The slot in play, each slot looked at written to the debug log; nullptr when none.
    ::Data* CurrentSlot() const;
    void Found(const ::Map& map, const ::MapRandom& plan, int k, ::Data& slot);
    void SetUpMaker(const ::Map& map, const ::MapRandom& plan, int k);
    void OpenMain();
    void Hide();
};
