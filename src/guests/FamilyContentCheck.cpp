/*
 * Gathers the faults of the friends' and the family's tables into one list instead of stopping at
 * the first. CheckFriendsAndFamily runs the checks for texts, friends, replies, members and
 * markers in turn, and they share only the Problems vector that each appends to. The small
 * predicates above them test a position before indexing with it, so a broken reference becomes a
 * problem entry and not an access outside a table.
 */
#include "guests/FamilyContentCheck.h"

#include <string>

#include "guests/EntPanel/EntPanelCtrl.h"
#include "guests/FamNpc.h"
#include "guests/FamilyAi.h"
#include "guests/FavorabilityPanel/FavorabilityPanelCtrl.h"
#include "guests/FavorabilityPanel/FavoranilityItem.h"
#include "guests/NpcMoveAi.h"
#include "guests/RecPanel/RecPanelCtrl.h"
#include "platform/core/Checked.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "shell/Rows.h"
#include "world/SpawnerKinds.h"
#include "world/WorldContentCheck.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

// kPerson and kBuilding are compared with a world object's Type, kGuest with its Category.
constexpr int kPerson = 6, kBuilding = 11, kGuest = 7;
// Language texts the panels and the members show (ids equal positions).
constexpr int kTexts[] = {
    93,  94,  107, 511, 513, 516, 536, 546, 555, 619, 700,
    701, 719, 748, 749, 750, 751, 752, 753, 760, 778, FavorabilityPanelCtrl::kTitleText};

// The position is an index into the language table, not an Id. The test for negative values must
// come before the cast to size_t, which would turn -1 into a huge number.
bool HasText(const DataManager& t, int position) {
    return position >= 0 && size_t(position) < t.language.size() &&
           !t.language[size_t(position)].StrShow.empty();
}

// The row given in the message is the zero-based position in the table, not the row's Id.
void Fail(Problems& out, const char* file, size_t row, const std::string& reason) {
    out.push_back({file, "row " + std::to_string(row) + " " + reason});
}

// Category 0 accepts a person of any category but kGuest; another value must match exactly. The
// row must also carry its own position as Id, because world objects are fetched here by index.
bool IsPerson(const DataManager& t, int npc, int category) {
    if (!eng::InRange(t.worldnpc, npc)) return false;
    const ::WorldNpc& row = t.worldnpc[size_t(npc)];
    return row.Id == npc && row.Type == kPerson && row.Category != kGuest &&
           (category == 0 || row.Category == category);
}

// The template of world object `npc`, or nullptr.
std::shared_ptr<const eng::Template> TemplateOf(const DataManager& t, eng::Resources& assets,
                                                int npc) {
    // Must come first: the lines below index structure and Model without range checks of their own
    // and rely on this test.
    if (!WorldObjectHasTemplate(t, assets, npc)) return nullptr;
    const ::WorldNpc& row = t.worldnpc[size_t(npc)];
    const int model = t.structure[size_t(row.StructureId)].SubjectId;
    return assets.LoadTemplate(Tools::FolderFor(row.Type) + t.Model[size_t(model)].Model);
}

// Looks at the first root only, so a script on a child object does not count. A null template or
// one without roots gives false.
bool RootHasScript(const eng::Template* made, std::string_view type) {
    if (!made || made->roots().empty()) return false;
    for (const eng::TemplateScript& s : made->roots().front().scripts)
        if (s.type == type) return true;
    return false;
}

// Whether some build step puts world object `model` on the slot whose MapReB Id is `slot`.
bool SomeStepBuilds(const DataManager& t, int slot, int model) {
    // RebId is a position in mapreb, while slot is compared with the Id of the row found there;
    // the two numbers need not be equal.
    for (const ::MapProp& step : t.mapprop)
        if (eng::InRange(t.mapreb, step.RebId) && t.mapreb[size_t(step.RebId)].Id == slot &&
            step.MapId == model)
            return true;
    return false;
}

// Walks each friend through the levels at which the favour dialogue asks something, and makes sure
// that each question there can be shown and answered.
void CheckFriends(const DataManager& t, eng::Resources& assets, Problems& out) {
    for (size_t r = 0; r < t.friend_.size(); ++r) {
        const ::Friend& f = t.friend_[r];
        if (!IsPerson(t, f.NpcId, 0) || !TemplateOf(t, assets, f.NpcId))
            Fail(out, "Json/Friend", r, "stands for no villager with a body");
        else if (!Rows::FindBy(t.mapreb, &::MapReB::NpcId, f.NpcId))
            Fail(out, "Json/Friend", r, "is placed on no rebuild slot");
        // The top level is left out because the dialogue closes itself once a friend's level
        // reaches MaxLv. With MaxLv 5 the levels 2, 3 and 4 are checked; with MaxLv 2 there are
        // none.
        for (int lv = 2; lv < f.MaxLv; ++lv) {
            const ::FriendShip* level = nullptr;
            for (const ::FriendShip& row : t.friendship)
                if (row.FriendId == f.Id && row.Lv == lv) level = &row;
            if (!level || level->MaxExp < 1) {
                Fail(out, "Json/Friend", r,
                     "has no points to reach at level " + std::to_string(lv));
                // Without a level row there is no question range to read, and level may be null
                // here.
                continue;
            }
            // Both ends belong to the range, as in the dialogue's own test of AskId: OAsk 4 and
            // PAsk 6 check questions 4, 5 and 6.
            for (int ask = level->OAsk; ask <= level->PAsk; ++ask) {
                const ::FriendAsk* q = Rows::FindById(t.friendask, ask);
                if (!q || !HasText(t, q->AskTX) ||
                    !Rows::FindBy(t.friendreply, &::FriendReply::AskId, ask))
                    Fail(
                        out, "Json/Friend", r,
                        "asks question " + std::to_string(ask) + ", which has no text or no reply");
            }
        }
    }
}

// Checks every reply by itself, whether or not a question leads to it, and then the vehicle that a
// friendship level can give.
void CheckReplies(const DataManager& t, Problems& out) {
    for (size_t r = 0; r < t.friendreply.size(); ++r) {
        const ::FriendReply& reply = t.friendreply[r];
        if (!HasText(t, reply.ReplyTX) || !HasText(t, reply.AnswerTX))
            Fail(out, "Json/FriendReply", r, "has an empty text");
        // Prop 0 stands for a reply without an item, so its amount is not looked at. Any other
        // value needs an existing item and an amount of at least 1.
        if (reply.Prop != 0 && (!Rows::FindById(t.prop, reply.Prop) || reply.PropN < 1))
            Fail(out, "Json/FriendReply", r, "costs an item that does not exist");
    }
    // One level row with Thing 1 is enough to need the vehicle. The problem is reported once and
    // without a row number, since it belongs to the whole table.
    bool cart = false;
    for (const ::FriendShip& level : t.friendship) cart = cart || level.Thing == 1;
    if (cart && !Rows::FindById(t.car, FavoranilityItem::kVehicle))
        out.push_back({"Json/Car", "the friend's last level gives vehicle 1, which has no row"});
}

// The six routes are tested one by one, so a member with several empty routes gets a problem for
// each.
void CheckRoutes(const DataManager& t, const ::Family& m, size_t r, Problems& out) {
    for (int way : {m.WgWay, m.WbWay, m.RgWay, m.RbWay, m.SgWay, m.SbWay})
        if (!Rows::FindById(t.innway, way))
            Fail(out, "Json/Family", r, "walks route " + std::to_string(way) + ", which is empty");
}

void CheckSeats(const DataManager& t, eng::Resources& assets, const ::Family& m, size_t r,
                Problems& out) {
    // Each pair holds the Id of a rebuild slot first and the world object meant to stand on it
    // second.
    const std::pair<int, int> seats[] = {{m.BedReB, m.Bed}, {m.RelaxReB, m.Relax}};
    for (const auto& [slot, model] : seats) {
        const std::string what = "seat " + std::to_string(model);
        // The range test guards the index that follows it. The temporary shared pointer lives
        // until the end of the whole condition, so the raw pointer stays valid while RootHasScript
        // reads it.
        if (!eng::InRange(t.worldnpc, model) || t.worldnpc[size_t(model)].Type != kBuilding ||
            !RootHasScript(TemplateOf(t, assets, model).get(), "FamBnR"))
            Fail(out, "Json/Family", r, what + " is no building with a seat trigger");
        // Tested apart from the building itself, so one seat can yield two problems.
        if (!SomeStepBuilds(t, slot, model))
            Fail(out, "Json/Family", r,
                 what + " is built by no build step on slot " + std::to_string(slot));
    }
}

// A member has two world objects: CNpcID, the villager who offers the recruiting, and NpcID, the
// body used once recruited. Both need a template, but only the first must have the recruitable
// category, which OpenRecruiting also asks for.
void CheckMembers(const DataManager& t, eng::Resources& assets, Problems& out) {
    for (size_t r = 0; r < t.family.size(); ++r) {
        const ::Family& m = t.family[r];
        if (!IsPerson(t, m.CNpcID, NpcMoveAi::kRecruitable) || !TemplateOf(t, assets, m.CNpcID))
            Fail(out, "Json/Family", r, "is offered by no recruitable villager");
        if (!IsPerson(t, m.NpcID, 0) || !TemplateOf(t, assets, m.NpcID))
            Fail(out, "Json/Family", r, "has no body");
        if (!HasText(t, m.NameTX) || !HasText(t, m.ShowTX))
            Fail(out, "Json/Family", r, "has an empty name or line");
        if (m.RecGold < 1) Fail(out, "Json/Family", r, "costs nothing to recruit");
        // The price in the row must equal the panel's constant, so a change to either one has to
        // be made in both places.
        if (m.PayGold != EntPanelCtrl::kGold)
            Fail(out, "Json/Family", r, "shows a job price other than the one charged");
        if (!Rows::FindBy(t.famwork, &::Famwork::Id, m.Type))
            Fail(out, "Json/Family", r, "has no jobs");
        CheckRoutes(t, m, r, out);
        CheckSeats(t, assets, m, r, out);
    }
    // The 5 in the message is plain text and does not follow kMember; change the two together.
    if (!Rows::FindById(t.family, FamNpc::kMember))
        out.push_back({"Json/Family", "no member 5 for the harbour's waiting villager"});
    // Jobs are checked outside the member loop, so a job shared by several members is reported
    // once. MinN 2 with MaxN 2 passes, MinN 3 with MaxN 2 does not.
    for (size_t r = 0; r < t.famwork.size(); ++r) {
        const ::Famwork& job = t.famwork[r];
        if (job.PropId < 1 || !Rows::FindById(t.prop, job.PropId) || job.MinN < 1 ||
            job.MaxN < job.MinN)
            Fail(out, "Json/Famwork", r, "makes no item or no amount");
    }
}

}  // namespace

// An empty result means that no check found a problem. The entries keep the order of the checks,
// and within a check the order of the table rows.
std::vector<ContentCheck::Problem> CheckFriendsAndFamily(const DataManager& tables,
                                                         eng::Resources& assets) {
    Problems problems;
    for (int text : kTexts)
        if (!HasText(tables, text))
            problems.push_back({"Json/Language", "text " + std::to_string(text) + " is empty"});
    CheckFriends(tables, assets, problems);
    CheckReplies(tables, problems);
    CheckMembers(tables, assets, problems);
    // The markers are named by constants in FamilyAi and not by a table, so their own path stands
    // in the file field of the problem.
    for (const char* marker : {FamilyAi::kWorkMarker, FamilyAi::kYuleMarker})
        if (!assets.Resolve("Templates", marker, {".json"}))
            problems.push_back({marker, "missing template"});
    return problems;
}
