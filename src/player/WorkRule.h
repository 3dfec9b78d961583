#pragma once
// The work rule that resources and prey animals both copy from their "Json/Toil" row.

#include <stdexcept>
#include <string>

#include "player/PlayerTools.h"
#include "shell/tables/Toil.h"

namespace eng {
class Object;
}

// Copies the rule of the Toil row with Id `g.ToilId` into `g` and returns the row; throws,
// naming `who`, when there is none.
template <class Gatherable>
const ::Toil& CopyWorkRule(Gatherable& g, const char* who) {
    const ::Toil* rule = Tools::PlayerToil(g.ToilId);
    if (!rule)
        throw std::runtime_error(std::string(who) + ": no work rule " + std::to_string(g.ToilId));
    g.TimesNumber = rule->Num;
    g.PropId = rule->PropId;
    g.ToolId = rule->ToolId;
    g.CostEp = rule->CostEp;
    g.TalentLv = rule->Study;
    g.PropQTY = rule->PropQTY;
    return *rule;
}

// The rewards of a rewarding use of a work rule: its buff, gold and experience (each with its
// floating text), then its object drops through `dropObjects` from `source` and its item drops.
// Nothing without a slot in play.
void PayWorkRewards(const ::Toil& rule, eng::Object& source,
                    void (*dropObjects)(int group, eng::Object& source));
