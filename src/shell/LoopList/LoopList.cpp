/*
 * Recycles a fixed set of row objects over a longer item list. Awake finds the content and its
 * sizer, showData counts the items, makes the first rows and sets the two height limits, and each
 * Update then moves at most one row from each end to the other. They share count, the index of the
 * next item below the window: in a list longer than maxNum the rows hold items count - maxNum to
 * count - 1. Sibling order must follow item order, because the first and last children are taken
 * as the top and bottom rows.
 */
#include "shell/LoopList/LoopList.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"
#include "shell/LoopList/ScollRectUI.h"

ENG_REGISTER(LoopList)

namespace {

// How far above the frame's height the top row goes before it moves down.
constexpr float kTopMargin = 540.0f;

}  // namespace

void LoopList::Awake() {
    initModules();
    if (scollRectUI) scollRectUI->Init();
}

void LoopList::initModules() {
    scrollViewTrm = scrollView.empty() ? gameObject() : gameObject()->Find(scrollView);
    content = scrollViewTrm ? scrollViewTrm->Find("Viewport/Content") : nullptr;
    scollRectUI = content ? FindSizer(*content) : nullptr;
    if (!content) eng::Log::Debug("LoopList: no Viewport/Content under " + gameObject()->name());
}

ScollRectUI* LoopList::FindSizer(eng::Object& contentObject) const {
    return contentObject.GetComponent<ScollRectUI>();
}

// Must run after preList is filled and before the rows are made. Seven items give (7 + 2) / 3 = 3
// grid rows.
void LoopList::afterGetDate() {
    preListLength = int(preList.size());
    // The sizer takes the number of grid rows, so the content is as tall as its rows.
    if (scollRectUI) scollRectUI->setContentSize((preListLength + kColumns - 1) / kColumns);
}

void LoopList::showData() {
    afterGetDate();
    if (content && content->childCount() == 0)
        for (int i = 0; i < std::min(maxNum, preListLength); ++i) creatPre(nullptr, i);
    // With maxNum items or fewer, count starts at or past the end, so updateDate never moves a
    // row.
    count = maxNum;
    fristChild = content ? content->child(0) : nullptr;
    heightTop = FrameSize().y + kTopMargin;
    heightBottom = heightTop - kRowSize;
}

void LoopList::creatPre(eng::Object*, int num) {
    if (!content) return;
    eng::Object* row = eng::Instantiate(pre, content.get());
    if (!row) {
        eng::Log::Debug("LoopList: no row template " + pre);
        return;
    }
    // Kept inactive until it is filled, sized and placed.
    row->SetActive(false);
    updatePre(row, num);
    if (auto* rect = row->GetComponent<eng::RectTransform>())
        rect->sizeDelta = {kRowSize, kRowSize};
    setgridLocalPosition(row, num);
    row->SetActive(true);
}

void LoopList::Update() {
    updateDate();
}

void LoopList::updateDate() {
    if (!fristChild || !content) return;
    if (count < preListLength && WorldY(fristChild.get()) > heightTop) {
        eng::Object* top = fristChild.get();
        top->SetAsLastSibling();
        updatePre(top, count);
        setgridLocalPosition(top, count);
        fristChild = content->child(0);
        ++count;
    }
    if (count > maxNum && fristChild && WorldY(fristChild.get()) < heightBottom) {
        eng::Object* last = content->child(content->childCount() - 1);
        // The item just above the window: at count 19 the rows hold items 1 to 18, so the last row
        // takes item 0.
        const int num = count - maxNum - 1;
        updatePre(last, num);
        setgridLocalPosition(last, num);
        last->SetAsFirstSibling();
        fristChild = last;
        --count;
    }
}

void LoopList::whenClose() {
    if (preListLength == 0 || !content) return;
    // Child 0 is taken anew each time, so each row must be gone at once for the loop to advance.
    for (int i = 0; i < maxNum && content->childCount() > 0; ++i)
        eng::DestroyImmediate(content->child(0));
    content->SetLocalPosition({0, 0, 0});
}

// Item 4 is column 1, row 1: x is half the frame's width and y is -1.5 * 190 = -285.
void LoopList::setgridLocalPosition(eng::Object* trm, int num) {
    const int c = num % kColumns, r = num / kColumns;
    const float w = FrameSize().x;
    trm->SetLocalPosition({w / 2 + float(c - 1) * kPitch, -(float(r) + 0.5f) * kPitch, 0});
}

glm::vec2 LoopList::FrameSize() const {
    eng::Object* up = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
    auto* rect = up ? up->GetComponent<eng::RectTransform>() : nullptr;
    return rect ? rect->size() : glm::vec2(0.0f);
}

float LoopList::WorldY(eng::Object* row) {
    // Lays the row out where the content now is, so a drag this frame counts.
    eng::RectTransform::ScreenRectOf(row);
    return row->position().y;
}
