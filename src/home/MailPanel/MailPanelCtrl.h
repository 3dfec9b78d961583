#pragma once
// The logic of one letter. An order letter (any id that is no task) asks for the items of an
// inn-menu dish: accepting hands them over for the dish's gold, a point of Archive::Mw and a
// little experience at one energy, declining costs a point of Mw; either way the letter goes.
// A task letter (its id a Task row) records the task when accepted and may be deleted once the
// task is done. The order operations leave task letters alone and the task operations order
// letters, since the template binds both to the same buttons.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MailPanelManager;
class MailPanelView;
struct MailData;

class MailPanelCtrl : public eng::Script {
    ENG_SCRIPT(MailPanelCtrl, eng::Script)
public:
    // Language ids.
    static constexpr int kOrderText = 692, kGoldText = 691, kGoldEnd = 106, kExpText = 107;
    static constexpr int kAcceptedText = 627, kDeclinedText = 628, kTaskNotDone = 630;
    static constexpr int kTooFewItems = 511, kNoEnergy = 513;
    static constexpr int kOrderExp = 2;

    eng::Ref<MailPanelManager> MailPanelmanager;
    int Id = 0;  // the letter shown; all three 0 when closed
    int State = 0;
    int orderNum = 0;

    void Init();
    // Draws an order letter; RefreshB a task letter.
    void Refresh();
    void RefreshB();
    void Expurgate();
    void OnMail();
    void OffMail();
    void OnMailB();
    void OffMailB();
    void DelMail();
    // Records task `id` as taken (State 1) unless it is recorded already or is no Task row.
    void OnTask(int id);
    void Back();

    ENG_METHODS(Refresh, RefreshB, Expurgate, OnMail, OffMail, OnMailB, OffMailB, DelMail, Back)

    // Whether a letter with this id is a task letter.
    static bool IsTaskLetter(int id);

private:
    MailPanelView* View() const;
    // The buttons and the line of the letter's state; a new letter is marked read first, its
    // record found by number (`byNumber`) or by id.
    void ShowState(bool byNumber);
    ::MailData* LetterByNumber();
    ::MailData* LetterById();
    // Removes the first letter with the shown number; false when there is none.
    bool RemoveByNumber();
    void RedrawList();
    // After a letter has gone: the list drawn again and the letter closed.
    void AfterRemoval();
};
