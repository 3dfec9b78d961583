#pragma once
// The logic of the favour dialogue: which question a friend asks at its level and which replies
// are offered, each reply row carrying what it costs and what it moves.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class FavorabilityPanelManager;
class FavorabilityPanelView;
struct Friend;
struct FriendData;
struct FriendShip;

class FavorabilityPanelCtrl : public eng::Script {
    ENG_SCRIPT(FavorabilityPanelCtrl, eng::Script)
public:
    // Language: the line of a friend with nothing left to ask (by position) and the title.
    static constexpr int kNothingToAsk = 700;
    static constexpr int kTitleText = 1323;

    eng::Ref<FavorabilityPanelManager> FavorabilityPanelmanager;

    void Init();
    // Shows the question of the friend whose Friend row names NPC `str`, with its replies.
    void Refresh(int str);
    // Empties the texts and removes the reply rows.
    void omit();
    void Back();

    // The level row of friend `friendId` at level `lv`; nullptr when the table has none.
    static const ::FriendShip* LevelRow(int friendId, int lv);

    ENG_METHODS(omit, Back)

private:
    FavorabilityPanelView* View() const;
    void ShowFriend(const ::Friend& row);
    void ShowQuestion(::FriendData& record, const ::FriendShip& level);
    void AddReplies(const ::Friend& row, const ::FriendData& record, const ::FriendShip& level);
};
