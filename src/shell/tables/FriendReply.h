#pragma once
// One row of the "Json/FriendReply" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct FriendReply {
    int Id = 0;
    int AskId = 0;
    int Type = 0;
    int ReplyTX = 0;
    int Ep = 0;
    int Exp = 0;
    int Prop = 0;
    int PropN = 0;
    int AnswerTX = 0;

    ENG_FIELDS(Id, AskId, Type, ReplyTX, Ep, Exp, Prop, PropN, AnswerTX)
};
