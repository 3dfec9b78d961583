// Two units of hostile nations placed through the building menu on the wilds' yard, as a
// player places them: they meet and fight, the loser's resources are paid with the hint on
// screen and a save, and it comes back after its rebirth time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "home/BuildPanel/BodyBtnItem.h"
#include "home/BuildPanel/BtnItem.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "home/BuildPanel/BuildPanelView.h"
#include "home/BuildPanel/GoodsItemMove.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"
#include "player/HarbourPlayFixture.h"
#include "player/ObjectControlManager.h"
#include "shell/HintPanel/HintPanelManager.h"
#include "shell/HintPanel/HintPanelView.h"
#include "shell/UiManager.h"

namespace {

constexpr int kGuardItem = 31, kRaiderItem = 32, kYardTab = 4;
constexpr int kPebble = 1, kBark = 12;
constexpr glm::vec3 kYard{50, 2, 41};  // the wilds' yard, 10 x 8, its circle east of the middle
constexpr glm::vec3 kSpot{47, 2, 41};  // a free place on it

class UnitsInHarbour : public HarbourPlay {
protected:
    void Prepare(::Data& slot) override {
        ::Archive& r = slot.AcctonArchive[0];
        r.NBuId = 40, r.LV = 8, r.MaxLV = 8, r.MCar = 3, r.GridNumber = 500;
    }
    void SetUp() override {
        HarbourPlay::SetUp();
        Hold(kPebble, 5);
        Hold(kBark, 5);
    }
    void Hold(int id, int count) {
        std::vector<::AcctonProp>& pack = UiManager::_Instance->playerdata->AcctonProp;
        while (pack.size() < Tables().prop.size()) pack.push_back({int(pack.size()), 0, 0});
        pack.at(size_t(id)).Quantity = count;
    }
    BuildPanelView& View() { return *UiManager::_Instance->BuildPanelManager->BuildPanelview; }
    template <class T>
    T* Live(eng::Object* parent, auto&& pick) {
        for (const auto& c : parent->children())
            if (auto* s = c->GetComponent<T>(); s && !c->destroyPending() && pick(*s)) return s;
        return nullptr;
    }
    // The item's row of the Yard tab: a pending unit on the yard, bought by the strip's button.
    ObjectControlManager* Place(int item) {
        auto* row = Live<GoodsItemMove>(View().Content.get(),
                                        [item](GoodsItemMove& g) { return g.ItemId == item; });
        EXPECT_TRUE(row) << "no row for item " << item;
        if (!row) return nullptr;
        row->Player_Locating();
        engine->RunFrames(1);
        eng::Object* model = UiManager::_Instance->AtPresentObj.get();
        return model ? model->GetComponent<ObjectControlManager>() : nullptr;
    }
    void Confirm() {
        auto* button = Live<BodyBtnItem>(
            View().ObjBtnBox.get(), [](BodyBtnItem& b) { return b.Type == BodyBtnItem::kConfirm; });
        ASSERT_TRUE(button);
        button->Onclick();
        engine->RunFrames(1);
    }
    // Chosen, dragged `by` over the yard and dropped, as the pointer handlers see it.
    void Drag(ObjectControlManager& unit, glm::vec3 by) {
        const eng::Camera& eye = *eng::Camera::main();
        const glm::vec3 at = unit.Root().position();
        unit.OnPointerClick({});
        unit.PressAt(glm::vec2(eye.WorldToScreenPoint(at)));
        unit.DragTo(glm::vec2(eye.WorldToScreenPoint(at + by)));
        unit.Release();
        engine->RunFrames(1);
    }
    std::string Hint() {
        UiManager& hub = *UiManager::_Instance;
        if (!hub.HintPanel || !hub.HintPanel->activeSelf()) return "";
        return hub.HintPanelManager->HintPanelview->HintText->text;
    }
};

}  // namespace

TEST_F(UnitsInHarbour, TwoPlacedFoesFightTheLoserPaysWithASaveAndComesBack) {
    // The camera over the yard beside its circle, as the circle brings it.
    engine->scene().Find("GcMove")->SetPosition(kSpot + glm::vec3(0, 0.6f, 0));
    engine->RunFrames(1);
    MainPanelCtrl::OfHub()->BuildPanel();
    engine->RunFrames(1);
    Live<BtnItem>(View().BtnContent.get(), [](BtnItem& t) { return t.str == kYardTab; })->send();
    engine->RunFrames(1);
    eng::Ref<ObjectControlManager> guard = Place(kGuardItem);
    ASSERT_TRUE(guard);
    Confirm();
    eng::Ref<ObjectControlManager> raider = Place(kRaiderItem);
    ASSERT_TRUE(raider);
    Confirm();
    ASSERT_TRUE(guard && raider) << "both bought";
    Drag(*raider, {-2, 0, 0});
    Confirm();
    ASSERT_TRUE(guard && raider) << "both stand after the drag";
    ASSERT_NEAR(glm::distance(guard->Root().position(), raider->Root().position()), 2, 0.6f)
        << "the raider was dragged beside the guard";
    for (ObjectControlManager* u : {guard.get(), raider.get()}) {
        const glm::vec3 at = u->Root().position();
        EXPECT_LE(std::abs(at.x - kYard.x), 5) << "on the yard";
        EXPECT_LT(std::abs(at.z - kYard.z), 4) << "on the yard";
    }
    ASSERT_EQ(UiManager::_Instance->playerdata->PlayerArchitecture.size(), 2u);
    EXPECT_EQ(guard->MaxHp, guard->HP) << "what a rebirth gives back is known from the spawn";
    const int wood = UiManager::_Instance->playerdata->AcctonArchive[0].Wood;

    // They meet and fight; the raider falls and its wood is paid.
    bool fought = false, paid = false;
    for (int frame = 0; frame < 30 * 40 && !paid; ++frame) {
        engine->Frame(1.0f / 30);
        fought = fought || (!guard->Enemy.empty() && !raider->Enemy.empty());
        paid = Hint() == "获得了：橡木3";
    }
    ASSERT_TRUE(paid) << "guard " << guard->HP << ", raider " << raider->HP;
    EXPECT_TRUE(fought) << "each took the other as its target";
    EXPECT_LT(raider->HP, 1);
    EXPECT_GE(guard->HP, 1);
    EXPECT_EQ(UiManager::_Instance->playerdata->AcctonArchive[0].Wood, wood + 3);
    EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).Wood, wood + 3) << "saved";

    // It stays down for its rebirth time, then stands up whole and walks again.
    engine->RunSeconds(raider->RebornTime);
    EXPECT_LT(raider->HP, 1);
    engine->RunSeconds(1.6);
    EXPECT_EQ(raider->HP, raider->MaxHp);
    EXPECT_TRUE(raider->iswalk);
}
