#pragma once
// The logic of the mailbox list: one row per letter of the slot (Data::letters), and the
// mailbox object that is told when the list closes.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MailBoxPanelManager;
class MailBoxPanelView;

class MailBoxPanelCtrl : public eng::Script {
    ENG_SCRIPT(MailBoxPanelCtrl, eng::Script)
public:
    // Language ids of a row's texts.
    static constexpr int kRowTitle = 621, kNewText = 622, kReadText = 623, kDoneText = 624;

    eng::Ref<MailBoxPanelManager> MailBoxPanelmanager;
    eng::Ref<eng::Object> go;  // the mailbox: its animator gets "send" when the list closes

    void Init();
    // Rebuilds the rows; with no letter only the tip shows.
    void Refresh();
    // Destroys every row.
    void Expurgate();
    void Back();

    ENG_METHODS(Refresh, Expurgate, Back)

    // The state text of a letter in state `state`.
    static int StateText(int state);
    // What a tap on a placed mailbox does: the list opened and drawn, `mailbox` its `go`.
    static void OpenFor(eng::Object* mailbox);
};
