#pragma once
// A vertical scroll list of any number of items in three columns that keeps only maxNum row
// objects alive: a row scrolled out at the top moves to the bottom with the next item, and one
// scrolled out at the bottom moves back to the top. Subclasses fill preList (getData) and each
// row from its item (updatePre).
//   { "type": "TestList", "scrollView": "Scroll View", "pre": "LoopListItem" }
// scrollView is the path from this object to the scroll view; pre names the row's template.
//
// Set-up: the creation step finds the content and its sizer and sizes the grid's cells; showData
// makes the rows for the first items when the content holds none, and starts the recycling;
// whenClose destroys the rows at once.

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "shell/LoopList/UserData.h"
#include "shell/tables/Book.h"

class ScollRectUI;

class LoopList : public eng::Script {
    ENG_SCRIPT(LoopList, eng::Script)
public:
    static constexpr float kPitch = 190.0f;  // between the centres of neighbouring rows
    static constexpr float kRowSize = 180.0f;
    static constexpr int kColumns = 3;

    int maxNum = 18;
    std::string scrollView;
    std::string pre;
    eng::Ref<eng::Object> scrollViewTrm;
    eng::Ref<eng::Object> content;
    std::vector<Book> preList;
    int preListLength = 0;
    eng::Ref<eng::Object> fristChild;
    float heightTop = 0, heightBottom = 0;
    eng::Ref<ScollRectUI> scollRectUI;
    int count = 0;
    ENG_FIELDS(scrollView, pre)

    // The creation step.
    void Awake() override;
    virtual void getData() {}
    virtual void getData(const std::vector<UserData>&) {}
    virtual void showData();
    virtual void creatPre(eng::Object* m, int num);
    // The per-frame step.
    void Update() override;
    virtual void updatePre(eng::Object*, int) {}
    virtual void whenClose();

    void initModules();
    void afterGetDate();
    void updateDate();
    void setgridLocalPosition(eng::Object* trm, int num);

protected:
    // The sizer on the content; the twin list looks for its own kind.
    virtual ScollRectUI* FindSizer(eng::Object& contentObject) const;

private:
    // The rectangle of the object two levels above this one, in canvas units.
    glm::vec2 FrameSize() const;
    static float WorldY(eng::Object* row);
};
