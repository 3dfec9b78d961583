#include "player/PreyMoveAi.h"

#include <stdexcept>

#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"

ENG_REGISTER(PreyMoveAi)

void PreyMoveAi::Init() {
    const ::Toil* rule = Rows::FindBy(DataManager::_Instance->toil, &::Toil::Id, ToilId);
    if (!rule) throw std::runtime_error("PreyMoveAi: no work rule " + std::to_string(ToilId));
    TimesNumber = rule->Num;
    PropId = rule->PropId;
    ToolId = rule->ToolId;
    CostEp = rule->CostEp;
    StudyLv = rule->Study;
    PropQTY = rule->PropQTY;
}
