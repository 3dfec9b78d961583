// The recycling list as a panel would use it: a scene with the "LoopList" template and a list
// of 30 book rows, scrolled by the finger; the sizer and the twelve-row twin beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/TestEngine.h"
#include "platform/core/Checked.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "shell/LoopList/ScollRectUI.h"
#include "shell/LoopList/TScollViewport.h"
#include "shell/LoopList/TTestList.h"
#include "shell/LoopList/TestList.h"

// 30 book rows; each row shows its book's id.
class BookList : public TestList {
    ENG_SCRIPT(BookList, TestList)
public:
    // Goes up with each updatePre call. Tests read it before and after a drag to tell whether a
    // row was filled again.
    int filled = 0;
    // Clearing first means that a repeated call leaves 30 books again, not 60.
    void getData() override {
        preList.clear();
        for (int i = 0; i < 30; ++i) {
            Book b;
            b.Id = i;
            preList.push_back(b);
        }
    }
    // The call is counted even when the row has no Text to write to.
    void updatePre(eng::Object* row, int num) override {
        ++filled;
        if (auto* text = row->FindComponent<eng::Text>("Text"))
            text->text = "Book " + std::to_string(eng::At(preList, num).Id);
    }
};
// The scene file names the list's type as a string, so the type must be registered to be built
// from it.
ENG_REGISTER(BookList)

class TwinBookList : public TTestList {
    ENG_SCRIPT(TwinBookList, TTestList)
public:
    // The books keep their default values, because the twin's test checks numbers of rows and not
    // what they show.
    void getData() override { preList.assign(30, Book{}); }
};
ENG_REGISTER(TwinBookList)

namespace {

class LoopListScene : public ::testing::Test {
protected:
    TestEngine t{HOMESTEAD_ASSETS_DIR};
    // Both pointers are looked up in SetUp and not owned here. The rows are not made there: each
    // test calls Init or showData itself.
    BookList* list = nullptr;
    eng::Object* content = nullptr;

    void SetUp() override {
        // Set before the scene is built, since a sizer can take its width from the screen and the
        // positions expected below depend on the cell size.
        eng::Screen::SetSize(1280, 720);
        std::ifstream in(std::string(HOMESTEAD_TEST_DATA) + "/Scenes/LoopListTest.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto scene = eng::Template::ParseScene(text.str(), "LoopListTest", &error);
        ASSERT_TRUE(scene) << error;
        scene->InstantiateAll(t.scene(), t->resources());
        eng::EventSystem::Of(*t.engine);
        t->RunFrames(1);
        list = t.scene().FindComponent<BookList>();
        ASSERT_TRUE(list);
        content = list->content.get();
        ASSERT_TRUE(content);
    }

    // `child` is the place among the content's children, not a book number. After recycling, child
    // 0 is the topmost row and can show any book.
    std::string Shown(size_t child) {
        return content->child(child)->FindComponent<eng::Text>("Text")->text;
    }
    // A finger drag over the list, `dy` pixels up (negative: down), in steps of 20.
    void Swipe(float dy) {
        // An upward drag starts low on the screen and a downward one high, to leave room for the
        // movement.
        glm::vec2 at(640, dy > 0 ? 100 : 500);
        eng::Input::PressFinger(0, at);
        t->RunFrames(1);
        // `moved` and `step` share the sign of `dy`, so the absolute values work both ways. A drag
        // of 660 takes 33 moves; a length that is not a multiple of 20 is rounded up to the next
        // step.
        for (float moved = 0; std::abs(moved) < std::abs(dy);) {
            const float step = dy > 0 ? 20.0f : -20.0f;
            moved += step, at.y += step;
            eng::Input::MoveFinger(0, at);
            // Each move gets its own frame because the list recycles one row per frame; a single
            // big jump would not give it time to follow.
            t->RunFrames(1);
        }
        eng::Input::ReleaseFinger(0, at);
        t->RunFrames(3);
    }
};

TEST_F(LoopListScene, ShowsEighteenRowsOnTheGrid) {
    ScollRectUI* sizer = list->scollRectUI.get();
    ASSERT_TRUE(sizer);
    EXPECT_NEAR(sizer->gridWidth, 180.0f, 1e-3f);
    EXPECT_EQ(sizer->leftPadding, 10);
    EXPECT_EQ(sizer->mGLG->spacing, glm::vec2(10, 10));

    list->Init();
    t->RunFrames(1);
    EXPECT_EQ(list->preListLength, 30);
    ASSERT_EQ(content->childCount(), 18u);
    EXPECT_EQ(list->count, 18);
    EXPECT_FLOAT_EQ(content->GetComponent<eng::RectTransform>()->sizeDelta.y, 1890.0f)
        << "ten grid rows of 180 with 10 between";
    EXPECT_EQ(content->child(0)->localPosition(), glm::vec3(100, -95, 0));
    EXPECT_EQ(content->child(4)->localPosition(), glm::vec3(290, -285, 0));
    EXPECT_EQ(content->child(5)->localPosition(), glm::vec3(480, -285, 0));
    EXPECT_EQ(content->child(17)->GetComponent<eng::RectTransform>()->size(), glm::vec2(180, 180));
    EXPECT_EQ(Shown(17), "Book 17");
    // 1140 is the depth of the six lines that 18 rows fill, 6 * 190; 960 is one cell height of 180
    // less.
    EXPECT_FLOAT_EQ(list->heightTop, 1140.0f);
    EXPECT_FLOAT_EQ(list->heightBottom, 960.0f);
}

TEST_F(LoopListScene, ScrollingMovesRowsFromTopToBottomAndBack) {
    list->Init();
    t->RunFrames(1);
    // The object itself is remembered, because its index changes when it is recycled and the test
    // must show that the same row is used again.
    const eng::Object* first = content->child(0);
    Swipe(660);
    // The top row, which showed book 0, went to the bottom with book 18, one row per frame.
    ASSERT_GE(list->count, 19);
    // Rows recycled after this one stand behind it. With a count of 19 it is the last child, 17;
    // with 21, two more have followed and it is child 15.
    EXPECT_EQ(content->child(content->childCount() - 1 - (list->count - 19)), first);
    EXPECT_EQ(first->FindComponent<eng::Text>("Text")->text, "Book 18");
    EXPECT_EQ(first->localPosition(), glm::vec3(100, -(6 + 0.5f) * 190, 0));
    EXPECT_EQ(content->childCount(), 18u);

    Swipe(1000);  // to the end: every book has had a row
    // `count` is one past the last book shown: 18 rows plus 12 recycled make 30, which leaves
    // books 12 to 29 on the rows.
    EXPECT_EQ(list->count, 30);
    EXPECT_EQ(Shown(17), "Book 29");
    EXPECT_EQ(Shown(0), "Book 12");

    Swipe(-2000);  // back to the top
    // Going back undoes the same twelve moves, so the count falls to its starting value and no row
    // is added or lost.
    EXPECT_EQ(list->count, 18);
    EXPECT_EQ(Shown(0), "Book 0");
    EXPECT_EQ(Shown(17), "Book 17");
    EXPECT_EQ(content->child(0)->localPosition(), glm::vec3(100, -95, 0));
    EXPECT_EQ(content->childCount(), 18u);
}

TEST_F(LoopListScene, ClosingRemovesTheRowsAtOnce) {
    list->whenClose();  // never shown: nothing to do
    EXPECT_EQ(content->childCount(), 0u);
    list->Init();
    t->RunFrames(1);
    Swipe(300);
    // Makes sure the drag really moved the content; otherwise the check for a reset position below
    // would prove nothing.
    ASSERT_NE(content->localPosition(), glm::vec3(0.0f));
    list->whenClose();
    EXPECT_EQ(content->childCount(), 0u) << "in the same frame";
    EXPECT_EQ(content->localPosition(), glm::vec3(0.0f));
    const int filled = list->filled;
    t->RunFrames(3);
    EXPECT_EQ(list->filled, filled) << "nothing recycles once closed";
    // The count returns to its starting value of 18 although no rows are left.
    EXPECT_EQ(list->count, 18);
}

TEST_F(LoopListScene, FewItemsNeverRecycle) {
    // Init ends with 30 books in the tests above, so here the list is filled by hand, cut to
    // exactly the 18 rows it keeps, and shown with showData.
    list->getData();
    list->preList.resize(18);
    list->showData();
    t->RunFrames(1);
    const int filled = list->filled;
    Swipe(900);
    Swipe(-900);
    EXPECT_EQ(list->filled, filled);
    EXPECT_EQ(list->count, 18);
}

TEST(LoopListSizer, CellsPaddingAndContentHeight) {
    TestEngine t;
    eng::Object* o = t.scene().CreateObject("Content");
    o->AddComponent<eng::RectTransform>();
    auto* grid = o->AddComponent<eng::GridLayoutGroup>();
    auto* sizer = o->AddComponent<ScollRectUI>();
    sizer->mGLG = grid;
    // The cell width is 1000 * 0.3 = 300 and its height 300 / 1.5 = 200. Three cells leave 100,
    // shared by four gaps of 25, which serve as both padding and horizontal spacing.
    sizer->width = 1000, sizer->widthAmend = 0.3f, sizer->gridAspect = 1.5f;
    sizer->getAmend();
    sizer->setGrid();
    EXPECT_FLOAT_EQ(sizer->gridWidth, 300);
    EXPECT_EQ(sizer->leftPadding, 25);
    EXPECT_EQ(grid->paddingLeft, 25);
    EXPECT_EQ(grid->spacing.x, 25);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 200);
    grid->spacing.y = 10;
    // Ten lines of 200 with nine gaps of 10 make 2090; the vertical gap is the one set by hand
    // just above.
    sizer->setContentSize(10);
    EXPECT_FLOAT_EQ(o->GetComponent<eng::RectTransform>()->sizeDelta.y, 2090);
    // Not full width: a fraction of the screen's.
    sizer->isFull = false, sizer->viewWidthAmend = 0.5f;
    sizer->Init();
    EXPECT_FLOAT_EQ(sizer->width, 640);
}

TEST(LoopListTwin, KeepsTwelveRows) {
    TestEngine t{HOMESTEAD_ASSETS_DIR};
    eng::Screen::SetSize(1280, 720);
    std::ifstream in(std::string(HOMESTEAD_TEST_DATA) + "/Scenes/LoopListTest.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string scene = text.str();
    // The same scene with the twin list and its sizer.
    auto swap = [&](const std::string& from, const std::string& to) {
        scene.replace(scene.find(from), from.size(), to);
    };
    swap("\"BookList\"", "\"TwinBookList\"");
    std::string error;
    auto parsed = eng::Template::ParseScene(scene, "Twin", &error);
    ASSERT_TRUE(parsed) << error;
    eng::Object* root = parsed->Instantiate(t.scene(), t->resources());
    ASSERT_TRUE(root);
    auto* list = t.scene().FindComponent<TwinBookList>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->content);
    // The twin's sizer has to be on the content before initModules, which is expected to leave
    // scollRectUI pointing at it. No frame runs in this test, so the set-up is called by hand:
    // modules, sizer, then list.
    list->content->AddComponent<TScollViewport>();
    list->initModules();
    ASSERT_TRUE(dynamic_cast<TScollViewport*>(list->scollRectUI.get()));
    list->scollRectUI->Init();
    list->Init();
    // Of the 30 books, twelve get a row at first, and the count starts at twelve to match.
    EXPECT_EQ(list->maxNum, 12);
    EXPECT_EQ(list->content->childCount(), 12u);
    EXPECT_EQ(list->count, 12);
}

}  // namespace
