#pragma once
// The star tiers every level display of the progression panels draws: a level from 1 to 19 is
// three stars, and star k (0, 1, 2 in drawing order) shows the tier (level + 1 - k) / 3, from
// 0 (the plainest) to 6. Two forms: a strip, a container filled with copies of the star
// template "XingItem", and the three fixed star images "StarA", "StarB", "StarC" of a list row.

#include <string>

namespace eng {
class Object;
}

namespace Tools {

inline constexpr int kStarsPerLevel = 3;
inline constexpr int kTopStarLevel = 19;
inline constexpr int kFirstStarIcon = 3;  // Icon list position of tier 0
inline constexpr const char* kStarTemplate = "XingItem";

// The tier of star k at `level`.
constexpr int StarTier(int level, int k) {
    return (level + 1 - k) / kStarsPerLevel;
}

// The sprite of a tier: by default the Icon row at list position 3 + tier.
using StarSprite = std::string (*)(int tier);
std::string ToolStarSprite(int tier);

// How a strip draws level 1: the present and max strips show the template's own star three
// times, the next-level strip shows tier 0 like every other level.
enum class StarStrip { Present, Next };

// Destroys every star of the strip `content` (at the end of the frame).
void ClearStars(eng::Object* content);
// Clears the strip and adds the three stars of `level`; a level of 20 or more adds nothing.
void ShowStars(eng::Object* content, int level, StarStrip kind,
               StarSprite sprite = &ToolStarSprite);
// The row's three star images: shown with the tiers of levels 2 to 19, hidden at 1 or less,
// shown as they are from 20 on.
void ShowRowStars(eng::Object& row, int level, StarSprite sprite = &ToolStarSprite);

}  // namespace Tools
