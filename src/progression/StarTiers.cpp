/*
 * Draws a level as three stars, either as fresh template copies in a container or on a row's three
 * fixed images, with the passed function turning tiers into sprites.
 */
#include "progression/StarTiers.h"

#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "shell/ToolsUi.h"

namespace Tools {

namespace {

constexpr const char* kRowStars[kStarsPerLevel] = {"StarA", "StarB", "StarC"};

void SetSprite(eng::Object* star, const std::string& sprite) {
    if (!star) return;
    if (auto* image = star->GetComponent<eng::Image>()) image->sprite = sprite;
}

}  // namespace

// Tier 0 gives Icon position 3, tier 6 gives 9.
std::string ToolStarSprite(int tier) {
    return ToIcon(kFirstStarIcon + tier);
}

void ClearStars(eng::Object* content) {
    if (!content) return;
    for (const auto& star : content->children()) eng::Destroy(star.get());
}

void ShowStars(eng::Object* content, int level, StarStrip kind, StarSprite sprite) {
    ClearStars(content);
    if (!content || level > kTopStarLevel) return;
    // At level 1 the tiers are 2/3, 1/3 and 0/3, all 0, so the Next strip draws tier 0 three
    // times.
    const bool plain = level <= 1 && kind == StarStrip::Present;
    for (int k = 0; k < kStarsPerLevel; ++k) {
        eng::Object* star = eng::Instantiate(kStarTemplate, content);
        if (!plain) SetSprite(star, sprite(StarTier(level, k)));
    }
}

void ShowRowStars(eng::Object& row, int level, StarSprite sprite) {
    for (int k = 0; k < kStarsPerLevel; ++k) {
        eng::Object* star = row.Find(kRowStars[k]);
        if (!star) continue;
        star->SetActive(level > 1);
        // Level 3 gives tiers 1, 1 and 0. Level 20 would give the first star tier 7, past the
        // highest.
        if (level > 1 && level <= kTopStarLevel) SetSprite(star, sprite(StarTier(level, k)));
    }
}

}  // namespace Tools
