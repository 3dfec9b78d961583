#pragma once
// A row of the mailbox list: the letter's id, state and number; a tap opens the letter.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}

class MailItem : public eng::Script {
    ENG_SCRIPT(MailItem, eng::Script)
public:
    int Id = 0;
    int State = 0;
    int orderNum = 0;
    eng::Ref<eng::Button> OBJ;  // the row's own button

    void Start() override;
    // Marks a new letter read and opens it: a task letter drawn as a task, any other as an order.
    void OnChink();

    ENG_FIELDS(Id, State, orderNum)
    ENG_METHODS(OnChink)
};
