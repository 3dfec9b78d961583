/*
 * Shows one talent's present and next level, or the top level alone, and raises that level.
 * Refresh opens a talent and sets Lv; a purchase (Study) or a video reward (AdStu, then ADStu)
 * must pass CanRaise and ends in Raise, which writes the new level into the slot in play and
 * redraws through Str. Refresh and Str first empty the panel with Eliminate, then pick ShowTop or
 * ShowStudy. Levels count from 1 and table positions from 0, so level n is read at position n - 1.
 */
#include "progression/StudyPanel/StudyPanelCtrl.h"

#include <stdexcept>
#include <string>

#include "guests/CoinTools.h"
#include "home/VideoTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/StarTiers.h"
#include "progression/StudyPanel/StudyPanelManager.h"
#include "progression/StudyPanel/StudyPanelView.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(StudyPanelCtrl)

namespace {

constexpr glm::vec4 kShort{1, 0, 0, 1};
constexpr glm::vec4 kEnough{1, 1, 1, 1};

UiManager& Hub() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) throw std::logic_error("StudyPanel: no hub in this scene");
    return *hub;
}

::TalentData& TalentAt(int position) {
    // The result refers into the slot's own list, so Raise changes the save data in memory through
    // it.
    UiManager& hub = Hub();
    if (!hub.playerdata) throw std::logic_error("StudyPanel: no save slot in play");
    return eng::At(hub.playerdata->Talentdata, position, "Talentdata");
}

const ::Study& LevelRow(int position) {
    return eng::At(DataManager::_Instance->study, position, "Study");
}

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(eng::Object* object, bool active) {
    if (object) object->SetActive(active);
}

std::string Chance(const ::Study& row) {
    return std::to_string(row.Ep) + "%";
}

std::string Amount(const ::Study& row) {
    return std::to_string(row.MinExp) + " ~ " + std::to_string(row.MaxExp);
}

}  // namespace

void StudyPanelCtrl::Init() {
    StudyPanelmanager = GetComponent<StudyPanelManager>();
}

// The view is looked up on each call, since the manager attaches it only after this controller's
// Init has run.
StudyPanelView& StudyPanelCtrl::View() const {
    if (!StudyPanelmanager || !StudyPanelmanager->StudyPanelview)
        throw std::logic_error("StudyPanel: no view");
    return *StudyPanelmanager->StudyPanelview;
}

void StudyPanelCtrl::Refresh(int ID) {
    Eliminate();
    StudyPanelView& view = View();
    const ::Talent& talent = eng::At(DataManager::_Instance->talent, ID, "Talent");
    if (view.Icon) view.Icon->sprite = Tools::ToIcon(talent.Icon);
    SetText(view.Name.get(), Tools::StrAt(talent.NameTX));
    const int level = TalentAt(ID).Lv;
    if (level >= kTopLevel) {
        Lv = kTopLevel;
        return ShowTop();
    }
    // Sid is set only below the top level; at the top, Lv = 19 is enough to make CanRaise refuse.
    Sid = ID;
    Lv = std::max(level, 1);  // a level below 1 is shown, and studied, as the first
    ShowStudy();
}

void StudyPanelCtrl::Str() {
    Eliminate();
    if (Lv > kTopLevel - 1) {
        Lv = kTopLevel;
        return ShowTop();
    }
    ShowStudy();
}

void StudyPanelCtrl::ShowTop() {
    StudyPanelView& view = View();
    SetActive(view.Strong.get(), false);
    SetActive(view.lvMax.get(), true);
    // Level 19 sits at position 18; its chance and amount are both shown, whatever the row's Type.
    const ::Study& top = LevelRow(kTopLevel - 1);
    SetText(view.MaxSA.get(), Chance(top));
    SetText(view.MaxSB.get(), Amount(top));
}

void StudyPanelCtrl::ShowStudy() {
    StudyPanelView& view = View();
    SetActive(view.Strong.get(), true);
    SetActive(view.lvMax.get(), false);
    OStarShow(Lv);
    PStarShow(Lv + 1);
    // With Lv from 1 to 18 both rows are level rows: at Lv 18 they are positions 17 and 18.
    const ::Study& now = LevelRow(Lv - 1);
    const ::Study& next = LevelRow(Lv);
    // The present row's Type picks the format of both values and the label; the next row's Type is
    // not consulted.
    const bool chance = now.Type == kChanceType;
    SetText(view.NowA.get(), chance ? Chance(now) : Amount(now));
    SetText(view.NexA.get(), chance ? Chance(next) : Amount(next));
    SetText(view.Show.get(), Tools::StrAt(chance ? kChanceLabel : kAmountLabel));
    SetText(view.Gold.get(), std::to_string(now.Gold));
    // Holding exactly the price is enough, as in the comparison that Study makes.
    if (view.Gold) view.Gold->color = Hub().PlayerRecord().Bo < now.Gold ? kShort : kEnough;
    SetText(view.NumberVealue.get(), std::to_string(Lv));
    SetText(view.Vealue.get(), std::to_string(Lv + 1));
}

bool StudyPanelCtrl::CanRaise() const {
    if (Sid >= 0 && Lv < kTopLevel) return true;
    eng::Log::Debug(std::to_string(Sid));
    return false;
}

void StudyPanelCtrl::Raise() {
    ::TalentData& talent = TalentAt(Sid);
    // A stored level below 1 counts as 1, as in Refresh, so 0 and 1 both become 2.
    talent.Lv = std::max(talent.Lv, 1) + 1;
    Lv = talent.Lv;
    Str();
}

void StudyPanelCtrl::Study() {
    if (!CanRaise()) return;
    // Read before Raise, which moves Lv on to the next level's row.
    const int price = LevelRow(Lv - 1).Gold;
    if (Hub().PlayerRecord().Bo < price) return Tools::HinPanel(Tools::StrAt(kTooFewCoinsText));
    Tools::BoTShow(price);
    Raise();
}

void StudyPanelCtrl::AdStu() {
    // The reward may arrive later, so the callback keeps a Ref and tests it before touching the
    // panel.
    eng::Ref<StudyPanelCtrl> self = this;
    Tools::OfferRewardedVideo(AdRewardKind::TalentLevel, [self] {
        if (self) self->ADStu();
    });
}

void StudyPanelCtrl::ADStu() {
    // Checked when the reward arrives, because the panel may have been closed meanwhile: Back
    // leaves Sid at -1, and nothing is granted.
    if (CanRaise()) Raise();
}

void StudyPanelCtrl::Back() {
    Lv = 0;
    Sid = -1;
    Hub().OptForObject = nullptr;
    gameObject()->SetActive(false);
}

void StudyPanelCtrl::Eliminate() {
    StudyPanelView& view = View();
    // The two views fill different texts, so all five are emptied; the price and level numbers can
    // stay, as ShowStudy overwrites them.
    for (eng::Text* text :
         {view.NowA.get(), view.NexA.get(), view.Show.get(), view.MaxSA.get(), view.MaxSB.get()})
        SetText(text, "");
    OStarClear();
    PStarClear();
}

void StudyPanelCtrl::OStarShow(int strlv) {
    Tools::ShowStars(View().OStarContent.get(), strlv, Tools::StarStrip::Present);
}
void StudyPanelCtrl::PStarShow(int strlv) {
    Tools::ShowStars(View().PStarContent.get(), strlv, Tools::StarStrip::Next);
}
void StudyPanelCtrl::OStarClear() {
    Tools::ClearStars(View().OStarContent.get());
}
void StudyPanelCtrl::PStarClear() {
    Tools::ClearStars(View().PStarContent.get());
}

eng::Object* StudyPanelCtrl::Osr() {
    return eng::Instantiate(View().Xing, View().OStarContent.get());
}
eng::Object* StudyPanelCtrl::Psr() {
    return eng::Instantiate(View().Xing, View().PStarContent.get());
}

void StudyPanelCtrl::MakeOdID() {
    Tools::MakeOdID();
}
