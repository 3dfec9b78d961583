/*
 * Finds the save slot in play and reads or edits its records in memory. The slot helpers start
 * from DataManager's current account; PlayerCurretData picks the slot by Id, and Allocation and
 * AccoutRot work on what it returns. The globals are scratch state shared with the other Tools
 * sources.
 */
#include "shell/Tools.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "platform/core/Checked.h"
#include "player/ObjectControlManager.h"
#include "shell/DataManager.h"
#include "shell/UiManager.h"

namespace Tools {

eng::Ref<eng::Object> Temp;
int tad = 0;
std::string path;
std::string ObjTag;
std::stringstream memoryStream;
// HinPropPanel steps this 1, 2, 3, 4 and back to 1 per popup made, and draws the height between
// Gain*40+100 and Gain*80+100: 140 to 180 at 1, 260 to 420 at 4.
int Gain = 1;
// Counted down by HintsFor; at 0 the resource hint is no longer given.
int tisnum = 3;

namespace {

AccountInPlay& Playing() {
    return DataManager::_Instance->Curret;
}

// Leading blanks are cut because from_chars does not skip them; text that is no number gives 0.
float ReadFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

::Data* PlayerCurretData() {
    auto& account = Playing();
    if (!account) return nullptr;
    for (::Data& slot : account->AcctonData)
        if (slot.Id == account->AcctonDataId) return &slot;
    return nullptr;
}

void Allocation() {
    ::Data* slot = PlayerCurretData();
    if (!slot || slot->AcctonArchive.empty()) return;
    const ::Archive& record = slot->AcctonArchive.front();
    UiManager& hub = *UiManager::_Instance;
    hub.Music = record.Music;
    hub.Sound = record.Sound;
    hub.Light = record.Light;
}

void AccoutRot(int type, int id) {
    ::Data* slot = PlayerCurretData();
    eng::Object* selected =
        UiManager::_Instance ? UiManager::_Instance->OptForObject.get() : nullptr;
    if (!slot || !selected) return;
    const auto* placed = selected->GetComponent<ObjectControlManager>();
    if (!placed) return;
    const glm::vec3 at = placed->BuilPos;
    const eng::Object& holder = selected->parent() ? *selected->parent() : *selected;
    auto& records = slot->PlayerArchitecture;
    // Compares with BuilPos, the position noted on the object, by exact float equality, so a
    // record matches only if it holds the very same values.
    auto here = [&](const ::Architecture& r) {
        return r.ID == id && r.x == at.x && r.y == at.y && r.z == at.z;
    };
    if (type == 1) {
        std::erase_if(records, here);
        return;
    }
    const glm::vec3 position = holder.position(), angles = holder.eulerAngles();
    for (::Architecture& r : records) {
        // The test must come before the assignments below, which overwrite the coordinates it
        // compares.
        if (!here(r)) continue;
        r.x = position.x, r.y = position.y, r.z = position.z;
        r.Rotx = angles.x, r.Roty = angles.y, r.Rotz = angles.z;
    }
}

void AccoutBuy(const ::MapProp& row, int slot) {
    auto& account = Playing();
    if (!account) throw std::logic_error("AccoutBuy: no account in play");
    // Here slot is an index into the list, not the Id that PlayerCurretData looks for.
    eng::At(account->AcctonData, slot, "account slots").AcctonCurretMap.push_back(row);
}

// An angle of 45.678 is printed as 45.68 and read back as that. The brackets are cut off first,
// then the text is split at the commas; the blank after a comma is left to ReadFloat.
glm::vec3 GetInspectorRotationValueMethod(const eng::Object& transform) {
    glm::vec3 angles = transform.localEulerAngles();
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", angles.x, angles.y, angles.z);
    std::string_view inner(text);
    inner = inner.substr(1, inner.size() - 2);
    glm::vec3 out{0.0f};
    for (int i = 0; i < 3; ++i) {
        size_t comma = inner.find(',');
        out[i] = ReadFloat(inner.substr(0, comma));
        inner = comma == std::string_view::npos ? std::string_view{} : inner.substr(comma + 1);
    }
    return out;
}

}  // namespace Tools
