/*
 * Runs the prize draws of one open machine. Refresh must come first: it sets the type, price,
 * grand prize and the five graded items that the draws read. Paid draws come through NiuD and
 * video draws through timed Coj calls, and both meet in Draw, where one saved counter decides
 * between the grand prize and a graded item. Back settles the outstanding video draws and clears
 * the state for the next opening.
 */
#include "guests/NiuPanel/NiuPanelCtrl.h"

#include <stdexcept>
#include <string>

#include "guests/CoinTools.h"
#include "guests/NiuPanel/NiuPanelManager.h"
#include "guests/NiuPanel/NiuPanelView.h"
#include "home/VideoTools.h"
#include "items/ItemTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/StatTools.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(NiuPanelCtrl)

namespace {

// Grades A to E take g from 0..99 below these bounds: 15, 15, 20, 20 and 30 in a hundred.
constexpr int kGradeBounds[5] = {15, 30, 50, 70, 100};
constexpr float kVideoDrawTimes[NiuPanelCtrl::kVideoDraws] = {0.2f, 0.5f, 0.8f, 1.1f, 1.4f,
                                                              1.7f, 2.0f, 2.3f, 2.6f, 2.9f};

UiManager& Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) throw std::logic_error("NiuPanel: no hub in this scene");
    return *hub;
}

::Data& Slot() {
    UiManager& hub = Hub();
    if (!hub.playerdata) throw std::logic_error("NiuPanel: no save slot in play");
    return *hub.playerdata;
}

DataManager& Tables() {
    return *DataManager::_Instance;
}

void SetSprite(eng::Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// Types go up in fours because a type is also the position of its machine's first tool (see
// LuckProp), while the bands go up in tens: type 4 owns tools 4 to 7 and rows 10 to 19.
int NiuPanelCtrl::BandStart(int ty) {
    switch (ty) {
        case 0:
            return 0;
        case 4:
            return 10;
        case 8:
            return 20;
        default:
            return 30;
    }
}

int NiuPanelCtrl::CoinPrize(int ty) {
    switch (ty) {
        case 0:
            return 588;
        case 4:
            return 888;
        case 8:
            return 1388;
        default:
            return 1888;
    }
}

void NiuPanelCtrl::Init() {
    NiuPanelmanager = GetComponent<NiuPanelManager>();
}

NiuPanelView& NiuPanelCtrl::View() const {
    if (!NiuPanelmanager || !NiuPanelmanager->NiuPanelview)
        throw std::logic_error("NiuPanel: no view");
    return *NiuPanelmanager->NiuPanelview;
}

// Hands out pointers to the fields, so that Refresh and Back can rewrite all five rows in a loop.
// The order must stay A to E.
std::array<int*, 5> NiuPanelCtrl::Grades() {
    return {&GpA, &GpB, &GpC, &GpD, &GpE};
}

void NiuPanelCtrl::Refresh(int Ty, int Pro) {
    Pniu = Pro;
    Type = Ty;
    // Type and Boxy are set before LuckProp runs, since it reads both to choose and caption the
    // grand prize.
    Boxy = CoinPrize(Type);
    LuckProp();
    for (int* row : Grades()) *row = Sui(*row, Type);
    const std::vector<::NiuDan>& rows = Tables().niudan;
    Propa = eng::At(rows, GpA, "NiuDan").AId;
    Propb = eng::At(rows, GpB, "NiuDan").BId;
    Propc = eng::At(rows, GpC, "NiuDan").CId;
    Propd = eng::At(rows, GpD, "NiuDan").DId;
    Prope = eng::At(rows, GpE, "NiuDan").EId;
    ShowGradeIcons();
    SetText(View().PropN.get(), std::to_string(Pniu));
}

void NiuPanelCtrl::ShowGradeIcons() {
    // Same order as the view's GradeImages, so index i means the same grade in both arrays.
    const int items[5] = {Propa, Propb, Propc, Propd, Prope};
    const auto images = View().GradeImages();
    for (size_t i = 0; i < images.size(); ++i)
        SetSprite(images[i], Tools::ToIcon(eng::At(Tables().prop, items[i], "Prop").IconId));
}

void NiuPanelCtrl::LuckBo() {
    Boxy = CoinPrize(Type);
}

void NiuPanelCtrl::LuckProp() {
    // Starts from "coins" and keeps that if each tool of the group has a level. With type 4 and
    // tools 4 and 5 already owned, the loop stops at position 6.
    DaJi = 0;
    const std::vector<::AcctonTool>& owned = Slot().AcctonTool;
    for (int i = 0; i < kToolsPerMachine; ++i) {
        if (eng::At(owned, Type + i, "AcctonTool").Lv == 0) {
            DaJi = Type + i;
            break;
        }
    }
    NiuPanelView& view = View();
    // A first tool at position 0 counts as no tool: position 0 means coins.
    if (DaJi < 1) {
        SetSprite(view.Prop.get(), Tools::ToIcon(kCoinPrizeIcon));
        SetText(view.Name.get(), std::to_string(Boxy) + Tools::StrAt(kCoinPrizeWord));
        return;
    }
    const ::Tool& tool = eng::At(Tables().tool, DaJi, "Tool");
    SetSprite(view.Prop.get(), Tools::ToIcon(tool.IconId));
    SetText(view.Name.get(), Tools::StrAt(tool.NameTX));
}

int NiuPanelCtrl::Sui(int p, int ty) {
    const int first = BandStart(ty);
    // The upper bound is exclusive, so r covers the first nine rows of the band and p + 1 can
    // still reach the tenth without leaving it. In band 10 to 19, r is 10 to 18; if p is 18 and r
    // is 18 too, the result is 19. A p of -1 matches no roll.
    const int r = eng::Random::Shared().Range(first, first + kRowsPerBand - 1);
    return r != p ? r : p + 1;
}

void NiuPanelCtrl::NiuD() {
    // Back sets the price to 0, so a zero price means that no machine is open.
    if (Pniu <= 0) {
        eng::Log::Debug("NiuPanel: no machine open, no draw");
        return;
    }
    if (Hub().PlayerRecord().Bo < Pniu) {
        Tools::HinPanel(Tools::StrAt(kTooFewCoinsText));
        return;
    }
    Tools::BoTShow(Pniu);
    Draw();
}

void NiuPanelCtrl::Coj() {
    // Counted down before the draw, so Back does not run this one a second time.
    if (pendingDraws_ > 0) --pendingDraws_;
    Draw();
}

void NiuPanelCtrl::Draw() {
    ::Archive& record = Hub().PlayerRecord();
    // The counter goes up before the test, so it already includes this draw. At 49 the lucky roll
    // is ignored; from 50 to 200 a j below 100 wins, which is 1 in 100; at 201 the win no longer
    // depends on j.
    ++record.DjMaxNum;
    const int j = eng::Random::Shared().Range(0, 10000);
    const bool grand =
        record.DjMaxNum > kSureDraw || (j < kLuckyRolls && record.DjMaxNum >= kFirstLuckyDraw);
    if (grand)
        GrandPrize();
    else
        GradePrize();
}

void NiuPanelCtrl::GrandPrize() {
    // Either kind of grand prize starts the count again.
    Hub().PlayerRecord().DjMaxNum = 0;
    if (DaJi != 0) {
        // The tool's level gives its attack through the derived value, as every level does.
        ::AcctonTool& tool = eng::At(Slot().AcctonTool, DaJi, "AcctonTool");
        // Must precede UpdateAttack, which works from the slot's tool levels. A tool that already
        // has a level keeps it.
        if (tool.Lv < 1) tool.Lv = 1;
        Tools::UpdateAttack(Slot(), Tables());
        Tools::HinPanel(Tools::StrAt(kToolPrizeText));
    } else {
        Tools::BoNShow(Boxy);
        Tools::HinPanel(Tools::StrAt(kCoinPrizeText));
    }
    Tools::SaveAccountInPlay();
    // The tool just won now has a level, so the panel moves on to the next unowned one, or to
    // coins.
    LuckProp();
}

void NiuPanelCtrl::GradePrize() {
    // For g = 49 the loop passes 15 and 30 and stops at 50, giving index 2, grade C. The last
    // bound is 100 and g is at most 99, so the loop cannot run past the table.
    const int g = eng::Random::Shared().Range(0, 100);
    const int items[5] = {Propa, Propb, Propc, Propd, Prope};
    int grade = 0;
    while (g >= kGradeBounds[grade]) ++grade;
    // Through the pack's gain: never past the capacity, the rest told by its toast.
    Tools::PlayerGatherTWO(items[grade], 1);
}

void NiuPanelCtrl::ADan() {
    // Held as a Ref and tested when the reward arrives, because the panel may be gone by then.
    eng::Ref<NiuPanelCtrl> self = this;
    Tools::OfferRewardedVideo(AdRewardKind::CapsuleDraws, [self] {
        if (self) self->Adcj();
    });
}

void NiuPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}

void NiuPanelCtrl::Adcj() {
    for (float seconds : kVideoDrawTimes) Invoke("Coj", seconds);
    // Added rather than assigned, so draws still waiting from an earlier video stay counted.
    pendingDraws_ += kVideoDraws;
}

void NiuPanelCtrl::Back() {
    // Video draws still on their way are drawn now, on the machine they were won at.
    CancelInvoke("Coj");
    // Must run before the items, type and DaJi are cleared below, since Draw hands out prizes from
    // them. Draw does not touch pendingDraws_, so the loop counts it down itself.
    for (; pendingDraws_ > 0; --pendingDraws_) Draw();
    Propa = Propb = Propc = Propd = Prope = 0;
    Type = DaJi = Pniu = Boxy = 0;
    // -1 marks "no previous row", which lets the next Refresh accept whatever row Sui rolls.
    for (int* row : Grades()) *row = -1;
    Tools::SaveAccountInPlay();
    Hub().OptForObject = nullptr;
    gameObject()->SetActive(false);
}
