/*
 * Turns the JSON sprite index into a lookup from a sprite's name to a checked pixel rectangle on a
 * sheet. Load drops the previous contents, parses the text and hands it to Fill, which measures
 * the sheets first because AddSprite tests rectangles against their sizes. The first fault ends
 * the work, and its reason travels back through the error string.
 */
#include "platform/ui/SpriteAtlas.h"

#include <stb/stb_image.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"

namespace eng {
namespace {

const std::string kIndexFile = std::string(SpriteAtlas::kIndex) + ".json";

// The result is false in both cases, so a caller records the reason and returns in one statement;
// a null error drops the reason.
bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

SpriteAtlas::SpriteAtlas(Engine& engine) {
    std::string error;
    if (!Load(engine.resources(), &error)) Log::Debug("No pictures: " + error);
}

SpriteAtlas& SpriteAtlas::Of(Engine& engine) {
    return engine.Service<SpriteAtlas>();
}

bool SpriteAtlas::Load(const Resources& assets, std::string* error) {
    // Emptied before anything can fail, so a failed reload does not go on serving old sprites.
    // Pointers handed out by Find end here.
    sheets_.clear();
    sprites_.clear();
    loaded_ = false;
    std::optional<std::string> text = assets.LoadText(kIndex);
    if (!text) return Fail(error, kIndexFile + ": file is missing");
    Index index;
    if (json::Result r = json::Read(*text, index); !r)
        return Fail(error, kIndexFile + ": " + r.error);
    // Fill may have stored sheets and sprites before it met the fault, so both are emptied again.
    if (!Fill(index, assets, error)) {
        sheets_.clear();
        sprites_.clear();
        return false;
    }
    loaded_ = true;
    return true;
}

bool SpriteAtlas::Fill(const Index& index, const Resources& assets, std::string* error) {
    for (const std::string& name : index.sheets) {
        const std::string file = "Sprites/" + name + ".png";
        auto path = assets.Resolve("Sprites", name, {".png"});
        if (!path) return Fail(error, file + ": file is missing");
        Sheet sheet{*path, 0, 0};
        int channels = 0;
        if (!stbi_info(path->c_str(), &sheet.width, &sheet.height, &channels))
            return Fail(error, file + ": not a readable PNG");
        // Kept in index order, since an entry's sheet number is a position in this list.
        sheets_.push_back(sheet);
    }
    for (const IndexEntry& entry : index.sprites)
        if (!AddSprite(entry, error)) return false;
    return true;
}

bool SpriteAtlas::AddSprite(const IndexEntry& e, std::string* error) {
    const std::string where = kIndexFile + ": sprite " + e.name;
    if (e.name.empty()) return Fail(error, kIndexFile + ": a sprite without a name");
    if (e.sheet < 0 || size_t(e.sheet) >= sheets_.size())
        return Fail(error, where + " names sheet " + std::to_string(e.sheet));
    if (e.rect.size() != 4) return Fail(error, where + ": rect needs x, y, width, height");
    if (!e.border.empty() && e.border.size() != 4)
        return Fail(error, where + ": border needs left, top, right, bottom");
    const Sheet& sheet = sheets_[size_t(e.sheet)];
    Sprite s{e.sheet, e.rect[0], e.rect[1], e.rect[2], e.rect[3], {}};
    // The far edge is tested by subtraction because x + width could overflow. On a sheet 256 wide,
    // a sprite 64 wide may start at x 192 at most.
    if (s.x < 0 || s.y < 0 || s.width <= 0 || s.height <= 0 || s.x > sheet.width - s.width ||
        s.y > sheet.height - s.height)
        return Fail(error, where + ": rect lies outside " + sheet.file.filename().string());
    for (size_t i = 0; i < e.border.size(); ++i) s.border[i] = e.border[i];
    const auto& b = s.border;
    // Opposite borders may meet but not overlap: a width of 64 takes 32 and 32, but not 32 and 33.
    if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > s.width ||
        b[1] + b[3] > s.height)
        return Fail(error, where + ": border is larger than its rect");
    if (!sprites_.emplace(e.name, s).second) return Fail(error, where + " is listed twice");
    return true;
}

const SpriteAtlas::Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace eng
