/*
 * Fills the favour dialogue for one friend, joining the fixed tables with the friend's record in
 * the save. Refresh drives it: it empties the panel, goes from NPC id to Friend row to save record
 * to level row, and shows as much as that chain yields. Init must have run first, because the
 * widgets are reached through the manager it stores; without a view the display steps do nothing.
 * The reply rows get copies of the numbers they need.
 */
#include "guests/FavorabilityPanel/FavorabilityPanelCtrl.h"

#include <string>

#include "guests/FavorabilityPanel/FavorabilityPanelManager.h"
#include "guests/FavorabilityPanel/FavorabilityPanelView.h"
#include "guests/FavorabilityPanel/FavoranilityItem.h"
#include "guests/GuestParts.h"
#include "guests/GuestTools.h"
#include "items/ItemTools.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(FavorabilityPanelCtrl)

namespace {

// A text missing from the panel is passed over, so callers need no test of their own.
void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

const ::Friend* FriendOfNpc(int npcId) {
    return Rows::FindBy(DataManager::_Instance->friend_, &::Friend::NpcId, npcId);
}

}  // namespace

void FavorabilityPanelCtrl::Init() {
    FavorabilityPanelmanager = GetComponent<FavorabilityPanelManager>();
}

FavorabilityPanelView* FavorabilityPanelCtrl::View() const {
    return FavorabilityPanelmanager ? FavorabilityPanelmanager->FavorabilityPanelview.get()
                                    : nullptr;
}

const ::FriendShip* FavorabilityPanelCtrl::LevelRow(int friendId, int lv) {
    for (const ::FriendShip& row : DataManager::_Instance->friendship)
        if (row.FriendId == friendId && row.Lv == lv) return &row;
    return nullptr;
}

void FavorabilityPanelCtrl::omit() {
    FavorabilityPanelView* view = View();
    if (!view) return;
    SetText(view->Name, "");
    SetText(view->PresentEXP, "");
    SetText(view->LVText, "");
    SetText(view->PlotText, "");
    // Rows are added anew by each Refresh, so without this the replies of the previous question
    // would remain beside the new ones.
    if (view->OptionObject)
        for (const auto& row : view->OptionObject->children()) eng::Destroy(row.get());
}

void FavorabilityPanelCtrl::Refresh(int str) {
    omit();
    ::Data* slot = GuestParts::Slot();
    // The argument is an NPC id, while the save is searched by the friend's own Id, so the table
    // row has to be found first.
    const ::Friend* row = FriendOfNpc(str);
    ::FriendData* record = slot && row ? Rows::FindById(slot->Frienddata, row->Id) : nullptr;
    // A record exists only if row does, so row needs no test here. At the top level the friend
    // says its line and the panel closes before any question is sought.
    if (record && record->Lv >= row->MaxLv) {
        Tools::HinSpeakPanel(FavoranilityItem::Listener(), kNothingToAsk);
        Back();
        return;
    }
    if (FavorabilityPanelView* view = View()) SetText(view->Title, Tools::StrHin(kTitleText));
    if (!row) return;
    ShowFriend(*row);
    // A friend with no record in the save still shows its name and head, but no question or
    // replies.
    if (!record) return;
    // The friend's own level row: a table shared by all friends would otherwise give the first
    // friend's question to everyone at that level.
    const ::FriendShip* level = LevelRow(row->Id, record->Lv);
    if (!level) return;
    // Must come before AddReplies, which picks the replies by the AskId that this call may change.
    ShowQuestion(*record, *level);
    AddReplies(*row, *record, *level);
}

void FavorabilityPanelCtrl::ShowFriend(const ::Friend& row) {
    FavorabilityPanelView* view = View();
    if (!view) return;
    SetText(view->Name, Tools::StrHin(Tools::FriendName(row.Id)));
    if (view->HeadIcon) view->HeadIcon->sprite = Tools::PlayerAccoutIcon(row.NpcIcon);
}

void FavorabilityPanelCtrl::ShowQuestion(::FriendData& record, const ::FriendShip& level) {
    // Corrects the save record itself, even when there is no view. For a level with questions 4 to
    // 6, an AskId of 3 becomes 4, while 5 stays.
    if (record.AskId < level.OAsk || record.AskId > level.PAsk) record.AskId = level.OAsk;
    FavorabilityPanelView* view = View();
    if (!view) return;
    if (const ::FriendAsk* ask = Rows::FindById(DataManager::_Instance->friendask, record.AskId))
        SetText(view->PlotText, Tools::StrHin(ask->AskTX));
    SetText(view->LVText, "Lv" + std::to_string(record.Lv));
    SetText(view->PresentEXP, std::to_string(record.Exp) + " / " + std::to_string(level.MaxExp));
    // Set without notifying, so that filling the bar does not count as the player moving it. Exp
    // 30 of MaxExp 120 gives 0.25; the casts matter, as whole-number division would give 0. A
    // MaxExp of 0 shows an empty bar instead of dividing by zero.
    if (view->Slider)
        view->Slider->SetValueWithoutNotify(level.MaxExp > 0 ? static_cast<float>(record.Exp) /
                                                                   static_cast<float>(level.MaxExp)
                                                             : 0.0f);
}

void FavorabilityPanelCtrl::AddReplies(const ::Friend& row, const ::FriendData& record,
                                       const ::FriendShip& level) {
    FavorabilityPanelView* view = View();
    if (!view || !view->OptionObject || !view->FavoranilityItem) return;
    eng::Engine& engine = eng::Engine::Current();
    for (const ::FriendReply& reply : DataManager::_Instance->friendreply) {
        if (reply.AskId != record.AskId) continue;
        eng::Object* copy = view->FavoranilityItem->Instantiate(engine.scene(), engine.resources(),
                                                                view->OptionObject.get());
        FavoranilityItem* item = copy->GetComponent<FavoranilityItem>();
        // The row template may come without the script, and the values below need it.
        if (!item) item = copy->AddComponent<FavoranilityItem>();
        item->Id = row.Id;
        item->Exp = reply.Exp;
        item->Ep = reply.Ep;
        item->Prop = reply.Prop;
        item->Num = reply.PropN;
        // The row keeps the id of the friend's answer, while its label shows ReplyTX, the choice
        // offered to the player.
        item->Text = reply.AnswerTX;
        item->MaxLv = row.MaxLv;
        item->NpcId = row.NpcId;
        item->MaxExp = level.MaxExp;
        item->Lv = level.Lv;
        Tools::SetLabel(copy, Tools::StrHin(reply.ReplyTX));
        // One cost display for all the replies: the last reply that decides shows its item.
        if (reply.Type <= 1) {
            // Also takes away what an earlier reply showed: a Type 2 reply with an item followed
            // by a Type 1 reply ends with no cost on display.
            if (view->PropIcon) view->PropIcon->SetActive(false);
        } else if (reply.Prop > 0 && view->PropIcon) {
            // A reply above Type 1 without an item reaches neither branch and leaves the display
            // as it was.
            view->PropIcon->SetActive(true);
            if (view->Icon)
                view->Icon->sprite = Tools::PlayerAccoutIcon(Tools::PropIcon(reply.Prop));
            SetText(view->PropName, Tools::StrHin(Tools::PropName(reply.Prop)) + " × " +
                                        std::to_string(reply.PropN));
        }
    }
}

// Only hides the panel; its reply rows stay until the next omit.
void FavorabilityPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
