/*
 * Checks a typed name and, for a price in gold, makes it the player's. Confirm passes the field's
 * text to PlayerNameFrom, which trims it and decodes it one code point at a time, then compares
 * the gold, and changes data only once both tests have passed. A refusal shows a hint and leaves
 * the panel open; success refreshes the account and main panels, where they exist, and closes.
 */
#include "home/RenamePanel/RenamePanelCtrl.h"

#include <cstdint>

#include "home/AccoutDesPanel/AccoutDesPanelCtrl.h"
#include "home/AccoutDesPanel/AccoutDesPanelManager.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/RenamePanel/RenamePanelManager.h"
#include "home/RenamePanel/RenamePanelView.h"
#include "platform/scene/Registry.h"
#include "platform/ui/InputField.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(RenamePanelCtrl)

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result points into the text behind s, so that text must outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The code point starting at s[i], advancing i past it; none for a malformed, overlong or
// surrogate sequence.
std::optional<uint32_t> NextCodePoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    // The value in least is the smallest that needs this many bytes: C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    uint32_t cp = 0, least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + extra >= s.size()) return std::nullopt;  // cut short
    // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, so three bytes make one
    // character.
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += extra + 1;
    return cp;
}

bool IsControl(uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

}  // namespace

std::optional<std::string> RenamePanelCtrl::PlayerNameFrom(std::string_view typed) {
    const std::string_view name = Trim(typed);
    if (name.empty()) return std::nullopt;
    // Counts code points, not bytes: 16 characters of three bytes each pass at 48 bytes, and a
    // 17th character fails.
    int length = 0;
    for (size_t i = 0; i < name.size();) {
        const std::optional<uint32_t> cp = NextCodePoint(name, i);
        if (!cp || IsControl(*cp) || ++length > kMaxLength) return std::nullopt;
    }
    return std::string(name);
}

void RenamePanelCtrl::Init() {
    RenamePanelmanager = GetComponent<RenamePanelManager>();
}

void RenamePanelCtrl::Confirm() {
    UiManager& hub = *UiManager::_Instance;
    RenamePanelView* view =
        RenamePanelmanager ? RenamePanelmanager->RenamePanelview.get() : nullptr;
    const std::string typed = view && view->NameInputField ? view->NameInputField->text() : "";
    const std::optional<std::string> name = PlayerNameFrom(typed);
    if (!name) {
        Tools::HinPanel(Tools::StrHin(kBadNameText));
        return;
    }
    ::Archive& r = hub.PlayerRecord();
    // A balance of exactly 100 is enough and leaves 0.
    if (r.Gold < kPrice) {
        Tools::HinPanel(Tools::StrHin(kTooLittleGold));
        return;
    }
    DataManager& holder = *DataManager::_Instance;
    // The name is held twice, in the account list's current slot and in the player's record, so
    // both change together.
    for (::Data& slot : holder.Curret->AcctonData)
        if (slot.Id == holder.Curret->AcctonDataId) slot.DaName = *name;
    r.PlayerName = *name;
    r.Gold -= kPrice;
    if (hub.AccoutDesPanelManager && hub.AccoutDesPanelManager->AccoutDesPanelctrl)
        hub.AccoutDesPanelManager->AccoutDesPanelctrl->Refresh();
    if (hub.MainPanelManager && hub.MainPanelManager->MainPanelctrl)
        hub.MainPanelManager->MainPanelctrl->Refresh();
    Back();
}

void RenamePanelCtrl::Back() {
    gameObject()->SetActive(false);
}
