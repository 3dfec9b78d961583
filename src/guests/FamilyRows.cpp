/*
 * Turns a product id into a list row by copying the template under the list, then filling in icon
 * and label from the item helpers.
 */
#include "guests/FamilyRows.h"

#include "items/ItemTools.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "shell/ToolsUi.h"

namespace FamilyRows {

eng::Object* Add(const eng::Template* row, eng::Object* list, int prop) {
    if (!row || !list) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    eng::Object* copy = row->Instantiate(engine.scene(), engine.resources(), list);
    // The icon is optional: a template without that child still gives a row with its label.
    if (auto* icon = copy->FindComponent<eng::Image>("icon"))
        icon->sprite = Tools::PlayerAccoutIcon(Tools::PropIcon(prop));
    Tools::SetLabel(copy, Tools::StrHin(Tools::PropName(prop)));
    return copy;
}

void Clear(eng::Object* list) {
    if (!list) return;
    for (const auto& row : list->children()) eng::Destroy(row.get());
}

}  // namespace FamilyRows
