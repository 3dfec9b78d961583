// The star tiers of every progression level display, in both forms, against the tier icons the
// levels must show.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "progression/ProgressionFixture.h"
#include "progression/StarTiers.h"
#include "shell/ToolsUi.h"

namespace {

// The Icon positions of the three stars of levels 1 to 19, in drawing order.
const char* const kTiers[] = {"333", "433", "443", "444", "544", "554", "555", "655", "665", "666",
                              "766", "776", "777", "877", "887", "888", "988", "998", "999"};

std::vector<std::string> Icons(const char* tiers) {
    std::vector<std::string> out;
    for (int k = 0; k < 3; ++k) out.push_back(Tools::ToIcon(tiers[k] - '0'));
    return out;
}

class StarTiers : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        EnterNewGame();
        strip = eng::CurrentScene().CreateObject("Strip");
        row = eng::Instantiate("EquipItem");
    }
    std::vector<std::string> Strip(int level, Tools::StarStrip kind) {
        Tools::ShowStars(strip, level, kind);
        engine->RunFrames(1);  // the stars cleared before are gone
        return StripSprites(strip);
    }
    eng::Object* strip = nullptr;
    eng::Object* row = nullptr;
};

TEST_F(StarTiers, EveryLevelShowsItsTiersInStripsAndRows) {
    ASSERT_TRUE(row);
    for (int level = 1; level <= 19; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<std::string> icons = Icons(kTiers[level - 1]);
        EXPECT_EQ(Strip(level, Tools::StarStrip::Next), icons);
        if (level > 1) {
            EXPECT_EQ(Strip(level, Tools::StarStrip::Present), icons);
        }
        Tools::ShowRowStars(*row, level);
        if (level > 1) {
            EXPECT_EQ(RowSprites(*row), icons);
        }
    }
    EXPECT_NE(Tools::ToIcon(3), Tools::ToIcon(9)) << "the lowest and the highest tier differ";
}

TEST_F(StarTiers, LevelOneAndLevelsPastTheTopHaveTheirOwnLook) {
    // Level 1: the present strip shows the template's own star, the next strip tier 0, and a
    // row hides its stars.
    const std::string own =
        eng::Instantiate(Tools::kStarTemplate)->GetComponent<eng::Image>()->sprite;
    EXPECT_EQ(own, Tools::ToIcon(3)) << "the star template looks like tier 0";
    EXPECT_EQ(Strip(1, Tools::StarStrip::Present), std::vector<std::string>(3, own));
    Tools::ShowRowStars(*row, 5);
    Tools::ShowRowStars(*row, 1);
    EXPECT_EQ(RowSprites(*row), std::vector<std::string>(3, "hidden"));
    Tools::ShowRowStars(*row, 0);
    EXPECT_EQ(RowSprites(*row), std::vector<std::string>(3, "hidden"));
    // Past the top: a strip is emptied, a row shows the stars it had.
    EXPECT_EQ(Strip(19, Tools::StarStrip::Present).size(), 3u);
    EXPECT_TRUE(Strip(20, Tools::StarStrip::Present).empty());
    Tools::ShowRowStars(*row, 16);
    Tools::ShowRowStars(*row, 20);
    EXPECT_EQ(RowSprites(*row), Icons(kTiers[15]));
}

}  // namespace
