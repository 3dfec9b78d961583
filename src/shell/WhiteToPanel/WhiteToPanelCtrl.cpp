/*
 * Turns the two text entries of the give-item panel into an item id and an amount and hands them
 * to Tools::PlayerGatherTWO. The fields are reached through the manager's view at each press, and
 * a failed check returns before anything is added.
 */
#include "shell/WhiteToPanel/WhiteToPanelCtrl.h"

#include <charconv>

#include "items/ItemTools.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/InputField.h"
#include "shell/WhiteToPanel/WhiteToPanelManager.h"
#include "shell/WhiteToPanel/WhiteToPanelView.h"

ENG_REGISTER(WhiteToPanelCtrl)

void WhiteToPanelCtrl::Init() {
    WhiteToPanelmanager = GetComponent<WhiteToPanelManager>();
}

std::optional<int> WhiteToPanelCtrl::WholeNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes only a minus
    int value = 0;
    const auto [last, error] = std::from_chars(begin, end, value);
    // The whole text must be used up: "12a" stops at the a, so last is not end, and 99999999999
    // gives a range error. A lone "+" leaves nothing to parse.
    if (error != std::errc() || last != end || begin == end) return std::nullopt;
    return value;
}

void WhiteToPanelCtrl::EnterBtn() {
    WhiteToPanelView* view =
        WhiteToPanelmanager ? WhiteToPanelmanager->WhiteToPanelview.get() : nullptr;
    if (!view || !view->InputFieldId || !view->InputFieldNumber) return;
    const std::string& idText = view->InputFieldId->text();
    const std::string& numberText = view->InputFieldNumber->text();
    if (idText.empty()) {
        eng::Log::Debug("Id不能为空");
        return;
    }
    if (numberText.empty()) {
        eng::Log::Debug("数量不能为空");
        return;
    }
    // The amount is checked before the id is parsed, so 0 is reported even when the id is not a
    // number.
    const std::optional<int> number = WholeNumber(numberText);
    if (!number) return;
    if (*number <= 0) {
        eng::Log::Debug("数量不能小于1");
        return;
    }
    const std::optional<int> id = WholeNumber(idText);
    if (!id) return;
    Tools::PlayerGatherTWO(*id, *number);
}

void WhiteToPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
