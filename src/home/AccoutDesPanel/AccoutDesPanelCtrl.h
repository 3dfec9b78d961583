#pragma once
// The logic of the profile: the badge wall and the title, the friend detail, and the ways on to
// the head-icon and rename panels (reached by the template's own bindings).

#include <cstdint>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class AccoutDesPanelManager;
class AccoutDesPanelView;

class AccoutDesPanelCtrl : public eng::Script {
    ENG_SCRIPT(AccoutDesPanelCtrl, eng::Script)
public:
    static constexpr int kTitleKinds = 120;     // kinds held 200 times or more for the last title
    static constexpr int kLastTitleText = 295;  // Language position
    // Language ids of the friend detail.
    static constexpr int kFavourText = 560, kLevelText = 598, kLineText = 597, kLineEnd = 47;

    eng::Ref<AccoutDesPanelManager> AccoutDesPanelmanager;
    int FriendID = 1;  // the friend whose detail is shown

    void Init();
    // Rebuilds the badges and the title.
    void Refresh();
    // Destroys every badge.
    void Clx();
    void Back();
    // The detail of friend `fid`: name, favour points, level name and a line.
    void RefreshF(int fid);
    // Marks the row of the chosen friend.
    void RefreshItem();
    void Head();
    void NameRename();
    // A gear button: opens the wardrobe on the kind `str` (1 suits, 2 mounts, 3 pets, 4 back
    // items, 5 weapons, 6 tools).
    void Particulars(int str);

    ENG_METHODS(Refresh, Clx, Back, RefreshF, RefreshItem, Head, NameRename, Particulars)

    // The badge (0 for "Xkxa" .. 6 for "Xkxg") that holding `quantity` earns.
    static int BadgeFor(int64_t quantity);
    // Whether holding `quantity` counts toward the title.
    static bool CountsTowardTitle(int64_t quantity);

private:
    AccoutDesPanelView* View() const;
    int AddBadges();
    void ShowTitle(int count);
};
