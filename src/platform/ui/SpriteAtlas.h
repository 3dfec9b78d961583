#pragma once
// The icon atlas: PNG sheets and one index naming every sprite. The index is
// assets/Sprites/Atlas.json:
//
//   {"sheets": ["Sheet0"],
//    "sprites": [{"name": "Icon/Coin/1", "sheet": 0, "rect": [2, 2, 64, 64]},
//                {"name": "UI/Panel", "sheet": 0, "rect": [70, 2, 64, 64],
//                 "border": [16, 16, 16, 16]}]}
//
// Sheets are named without ".png" and lie beside the index. A rectangle is x, y, width, height
// in the sheet's pixels from its top-left corner; the optional border (left, top, right,
// bottom, pixels) marks the corners that a 9-slice keeps unstretched.
//
// The index is read once, with every sheet's size from its PNG header. Any fault (an unreadable
// index, a duplicate name, a rectangle outside its sheet, a sheet that is not a readable PNG)
// refuses the whole atlas: the error names the file and every sprite draws as its labelled
// rectangle. Headless, only the index is read; the window backend loads the sheets' pixels.

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Fields.h"

namespace eng {

class Engine;
class Resources;

class SpriteAtlas {
public:
    static constexpr const char* kIndex = "Sprites/Atlas";

    // The index as it is written.
    struct IndexEntry {
        std::string name;
        int sheet = 0;
        std::vector<int> rect;
        std::vector<int> border;
        ENG_FIELDS(name, sheet, rect, border)
    };
    struct Index {
        std::vector<std::string> sheets;
        std::vector<IndexEntry> sprites;
        ENG_FIELDS(sheets, sprites)
    };

    struct Sprite {
        int sheet = 0;
        int x = 0, y = 0, width = 0, height = 0;
        std::array<int, 4> border{};  // left, top, right, bottom
        bool sliced() const { return border != std::array<int, 4>{}; }
    };
    struct Sheet {
        std::filesystem::path file;
        int width = 0, height = 0;
    };

    SpriteAtlas() = default;
    // The engine's atlas, read from its assets when first asked for; a fault is logged.
    explicit SpriteAtlas(Engine& engine);
    static SpriteAtlas& Of(Engine& engine);

    // Reads the index under `assets`; false with the reason (naming the file) leaves it empty.
    bool Load(const Resources& assets, std::string* error);

    const Sprite* Find(std::string_view name) const;
    const std::vector<Sheet>& sheets() const { return sheets_; }
    size_t size() const { return sprites_.size(); }
    // Whether an index was read without a fault.
    bool loaded() const { return loaded_; }

private:
    bool Fill(const Index& index, const Resources& assets, std::string* error);
    bool AddSprite(const IndexEntry& entry, std::string* error);

    std::vector<Sheet> sheets_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    bool loaded_ = false;
};

}  // namespace eng
