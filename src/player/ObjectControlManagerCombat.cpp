// What a unit does with another unit: the verb its ability row and the relation rows choose,
// the engagement that verb starts, the walk to an attack spot and the action there, the strike,
// the dead unit's resources paid into the save, and the countdown that brings it back.

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Checked.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/ObjectControlManager.h"
#include "shell/DataManager.h"
#include "shell/HintPanel/HintPanelCtrl.h"
#include "shell/HintPanel/HintPanelManager.h"
#include "shell/Tools.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"
#include "shell/save/Data.h"

namespace {

constexpr float kSame = 0.00001f;
constexpr float kGiveUpBeyond = 8;  // an approach ends this far beyond the target's body
constexpr float kHighest = 2;       // or when the unit stands more than this above it
constexpr float kRebirthDelay = 1.5f;
constexpr float kDegree = 0.017453292f;

// The same choice as ObjectControlManager::Root, for an object that need not have the behaviour.
eng::Object& RootOf(eng::Object& o) {
    return o.parent() ? *o.parent() : o;
}

void TurnToward(eng::Object& root, const glm::vec3& point) {
    glm::vec3 d = point - root.position();
    // Dropping the height keeps the unit upright when the point is above or below it. If nothing
    // is left the direction is undefined, so the old facing stays.
    d.y = 0;
    if (glm::length(d) < kSame) return;
    root.SetRotation(glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0)));
}

bool Holds(const std::vector<eng::Ref<eng::Object>>& list, const eng::Object* o) {
    return std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.get() == o; });
}

void Forget(std::vector<eng::Ref<eng::Object>>& list, const eng::Object* o) {
    std::erase_if(list, [o](const auto& r) { return r.get() == o; });
}

// One relation column: its verb, and the column of the ability row that names the relation.
struct Column {
    work verb;
    std::string Ability::*text;
};

// The order in which a relation row's columns are tried: fights first, talk last.
constexpr Column kColumns[] = {{work::FightA, &Ability::FightA}, {work::FightB, &Ability::FightB},
                               {work::FightC, &Ability::FightC}, {work::FightD, &Ability::FightD},
                               {work::Hunt, &Ability::Hunt},     {work::Chop, &Ability::Chop},
                               {work::Dig, &Ability::Dig},       {work::Pick, &Ability::Pick},
                               {work::Watchk, &Ability::Watchk}, {work::Pray, &Ability::Pray},
                               {work::Talk, &Ability::Talk}};

bool Fits(const Relation& row, const ObjectControlManager& self,
          const ObjectControlManager& other) {
    // Both ends of the category range are included.
    if (other.type != row.Type || other.Category < row.CMin || other.Category > row.CMax)
        return false;
    // A row whose Nation is true fits only units of equal nation, and one whose Nation is false
    // only units of different nations.
    return row.Nation == (other.Nation == self.Nation);
}

using Resource = int ::Archive::*;

// The resource kinds a unit's death pays, by product id: the record's field and its name.
Resource FieldFor(int product) {
    switch (product) {
        case 1:
            return &::Archive::Food;
        case 2:
            return &::Archive::Ore;
        case 3:
            return &::Archive::Wood;
        case 4:
            return &::Archive::Gold;
        // Every id other than 1 to 4 is paid as crystal. NameFor has the same default, and the two
        // must change together or the hint names the wrong resource.
        default:
            return &::Archive::Crystal;
    }
}

const char* NameFor(int product) {
    switch (product) {
        case 1:
            return "食物";
        case 2:
            return "氪石";
        case 3:
            return "橡木";
        case 4:
            return "海贝";
        default:
            return "水晶";
    }
}

void ShowHint(const std::string& text) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitHintPanel();
    HintPanelManager* panel = hub->HintPanelManager.get();
    if (HintPanelCtrl* ctrl = panel ? panel->HintPanelctrl.get() : nullptr) ctrl->Hin(text);
}

void Pay(const Product& product) {
    ::Data* slot = Tools::PlayerCurretData();
    // Without a current slot nothing is paid and no hint appears.
    if (!slot) return;
    ::Archive& record = eng::At(slot->AcctonArchive, 0, "AcctonArchive");
    record.*FieldFor(product.Id) += product.Amount;
    // Product 3 with an Amount of 5 shows "获得了：橡木5".
    ShowHint(std::string("获得了：") + NameFor(product.Id) + std::to_string(product.Amount));
    // Through the account writer, so the slot in play and the file stay one.
    Tools::SaveAccountInPlay();
    // Comes last so that the display reads the amount already added.
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
}

}  // namespace

// --- engagement

void ObjectControlManager::Search(eng::Object* obj) {
    const ObjectControlManager* other = UnitOf(obj);
    const DataManager* tables = DataManager::_Instance.get();
    // AbilityId counts from 1, so 0 gives index -1 and the unit engages nothing.
    if (!other || !tables || !eng::InRange(tables->ability, AbilityId - 1)) return;
    const Ability& ability = tables->ability[size_t(AbilityId - 1)];
    // The order of the relation table decides first and the column order only within one row: a
    // talk row that fits beats a fight row further down the table.
    for (const Relation& row : tables->relation) {
        for (const Column& c : kColumns) {
            const std::string& name = ability.*c.text;
            // The empty test matters because an unused ability column would otherwise match a row
            // without a name.
            if (name.empty() || name != row.Name || !Fits(row, *this, *other)) continue;
            // The verb travels through the hub's shared `work`, which BehaviorCut reads straight
            // away; nothing may change it in between.
            if (UiManager::_Instance) UiManager::_Instance->work = c.verb;
            if (c.verb == work::Pray) eng::Log::Debug("祭拜");
            // The first fit ends the search, so one call starts at most one engagement.
            return BehaviorCut(obj);
        }
    }
}

void ObjectControlManager::BehaviorCut(eng::Object* obj) {
    // If the contact last found by the probes is busy, the unit wanders on and `obj` is not
    // engaged.
    if (const ObjectControlManager* contact = UnitOf(go.get());
        contact && contact->switcher == Switcher::BusyState)
        return RanMove_Player(Place);
    if (!UiManager::_Instance) return;
    // The number goes to NumberStr, from which PlayerAttack picks the work animation. Fights reuse
    // 1 to 5 without a clash, because PlayerAttack tests Fight_Stand before it looks at the
    // number.
    switch (UiManager::_Instance->work) {
        case work::Talk:
            return WorkTalk(obj, 1);
        case work::Pray:
            eng::Log::Debug("祭拜开始");
            return WorkPlayer(obj, 2);
        case work::Watchk:
            return WorkPlayer(obj, 3);
        case work::week:
            return WorkPlayer(obj, 7);
        case work::Pick:
            return WorkPlayer(obj, 4);
        case work::Dig:
            return WorkPlayer(obj, 5);
        case work::Chop:
            return WorkPlayer(obj, 6);
        case work::Hunt:
            return AttackEnemy(obj, 1);
        case work::FightA:
            return AttackEnemy(obj, 2);
        case work::FightB:
            return AttackEnemy(obj, 3);
        case work::FightC:
            return AttackEnemy(obj, 4);
        case work::FightD:
            return AttackEnemy(obj, 5);
    }
}

void ObjectControlManager::WorkTalk(eng::Object* obj, int str) {
    if (eng::Animator* a = Anim()) a->SetBool("Work", true);
    switcher = Switcher::Work_Stand;
    AddEnemy(obj);
    ObjectControlManager* other = UnitOf(obj);
    // A talking partner is reserved by clearing Response, so the probes of other units no longer
    // stop at it. MotionAttack sets it again when the approach is given up.
    if (other && (other->type == 1 || other->type == 2) && other->Response) other->Response = false;
    NumberStr = str;
    isAttack = true;
}

void ObjectControlManager::WorkPlayer(eng::Object* obj, int str) {
    if (eng::Animator* a = Anim()) a->SetBool("Work", true);
    switcher = Switcher::Work_Stand;
    AddEnemy(obj);
    ObjectControlManager* other = UnitOf(obj);
    // Targets of type 3 or 4 are reserved by BusyState instead, and their Response stays as it
    // was. Both the probes and BehaviorCut test for that state.
    if (other && (other->type == 3 || other->type == 4) && other->Response)
        other->switcher = Switcher::BusyState;
    NumberStr = str;
    isAttack = true;
}

void ObjectControlManager::AttackEnemy(eng::Object* obj, int str) {
    if (eng::Animator* a = Anim()) a->SetBool("Combat", true);
    // The target is not reserved here, so other units may engage it during the fight.
    switcher = Switcher::Fight_Stand;
    AddEnemy(obj);
    NumberStr = str;
    isAttack = true;
}

void ObjectControlManager::AddEnemy(eng::Object* obj) {
    constexpr size_t kMostTargets = 5;
    if (!obj) return;
    // A known target is not added twice, and a sixth is ignored; in both cases the target's own
    // list stays untouched too.
    if (!Enemy.empty() && (Holds(Enemy, obj) || Enemy.size() >= kMostTargets)) return;
    Enemy.emplace_back(obj);
    // The link is kept on both sides: the target lists this unit as one of its attackers.
    if (ObjectControlManager* other = UnitOf(obj);
        other && !Holds(other->AttackTarget, gameObject()))
        other->AttackTarget.emplace_back(gameObject());
}

// --- the approach

glm::vec3 ObjectControlManager::AttackSpot(eng::Object& target) {
    ObjectControlManager* t = UnitOf(&target);
    const float S = t ? t->Suffer : 0;
    eng::Object& rt = RootOf(target);
    const glm::vec3 r = Root().position(), rtp = rt.position();
    // A target with an Action row is approached at a fixed angle, halfway through the attack ring.
    // With ranges 1 and 2 and a Suffer of 0.5 the reach is 2, inside the ring of 1.5 to 2.5 that
    // MotionAttack tests.
    if (t && t->ActionId > 0) {
        const float reach = (MaxAttRange + MinAttRange) / 2 + S;
        const glm::vec3 at = target.position();
        gongji = {at.x + std::cos(t->angleA) * reach, rtp.y, at.z + std::sin(t->angleA) * reach};
    } else if (glm::distance(r, rtp) < kSame) {
        gongji = rtp + glm::vec3(order_ > (t ? t->order_ : 0) ? 0.01f : -0.01f, 0, 0);
    } else if (glm::distance(r, rtp) < MinAttRange + S) {
        gongji = rtp + glm::normalize(r - rtp) * (S + MinAttRange);
    } else {
        // From further out it heads for the centre; MotionAttack ends the walk once the ring is
        // reached.
        gongji = rtp;
    }
    return gongji;
}

void ObjectControlManager::MotionAttack(eng::Object* target) {
    // With the target gone the unit is free to walk again.
    if (!target || target->destroyPending()) {
        eng::Log::Debug("没有目标");
        iswalk = iskai = true;
        switcher = Switcher::NormalIdle;
        return;
    }
    const std::string& tag = target->tag();
    ObjectControlManager* t = UnitOf(target);
    if (!t || (tag != "Player" && tag != "Role" && tag != "Source" && tag != "BuildD" &&
               tag != "MoveUnit")) {
        switcher = Switcher::NormalIdle;
        Enemy.clear();
        isoj = false;
        return Stochastic();
    }
    eng::Object& root = Root();
    eng::Object& targetRoot = RootOf(*target);
    // AttackSpot also stores its result in gongji, which the test for standing on the spot reads
    // below, so this call must come first.
    TurnToward(root, AttackSpot(*target));
    // Marks the wander leg as out of date; the next RanMove_Player starts a new one.
    isoj = true;
    const float S = t->Suffer;
    const float d = glm::distance(root.position(), targetRoot.position());
    // The ring is measured between the roots and widened by the target's body: ranges 1 and 2 with
    // a Suffer of 0.5 accept 1.5 to 2.5. A dead target fails here at any distance.
    if (d <= MaxAttRange + S && t->HP >= 1 && d >= MinAttRange + S) {
        const bool spots = t->ActionId > 0;
        const bool ready = switcher == Switcher::Work_Stand || switcher == Switcher::Fight_Stand;
        // With fixed spots, being in the ring is not enough: the unit must stand on its spot. The
        // tiny tolerance can be met because MoveTowards ends exactly on it.
        if (ready && (!spots || glm::distance(root.position(), gongji) < kSame)) {
            // Clears the model's own turn so that it faces where the root faces. It must precede
            // TurnToward, which sets the final facing when the model is its own root.
            if (spots) gameObject()->SetLocalRotation(glm::quat(1, 0, 0, 0));
            TurnToward(root, targetRoot.position());
            return PlayerAttack();
        }
        return PlayerMove(target);
    }
    const ObjectControlManager* first = Enemy.empty() ? nullptr : UnitOf(Enemy.front().get());
    if (!first || first->HP < 1) return;
    // With a Suffer of 1 the unit still follows at distance 8.5 and gives up at 9. The height test
    // works one way only: a target far above does not end the approach.
    if (d - S < kGiveUpBeyond && root.position().y - targetRoot.position().y <= kHighest) {
        PlayerMove(target);
        if (eng::Animator* a = Anim()) a->SetFloat("Speed", WalkSpeed);
        return;
    }
    isAttack = false;
    Forget(Enemy, target);
    // Releases both kinds of reservation, BusyState and the cleared Response, so that other units
    // can engage the target again.
    t->switcher = Switcher::NormalIdle;
    t->Response = true;
    switcher = Switcher::NormalIdle;
}

void ObjectControlManager::PlayerMove(eng::Object* target) {
    if (!target) return;
    const glm::vec3 spot = AttackSpot(*target);
    eng::Object& root = Root();
    // Scaled by the frame time, so the approach speed does not depend on the frame rate.
    root.SetPosition(MoveTowards(root.position(), spot, WalkSpeed * eng::Time::deltaTime()));
}

void ObjectControlManager::PlayerAttack() {
    if (Enemy.empty()) return;
    eng::Animator* a = Anim();
    if (!a) return;
    // Only starts the animation; the damage is done in SubtractHp.
    a->SetFloat("Speed", 0);
    if (switcher == Switcher::Fight_Stand) return a->SetTrigger("Attack");
    switch (NumberStr) {
        case 1:
            // Talk is the one action that lowers both stance flags before its trigger.
            a->SetBool("Work", false);
            a->SetBool("Combat", false);
            return a->SetTrigger("message");
        case 2:
            return a->SetTrigger("pray");
        case 3:
            return a->SetTrigger("watchk");
        case 4:
            return a->SetTrigger("Pick");
        case 5:
            return a->SetTrigger("Dig");
        case 6:
            // Chopping shares its trigger with fighting.
            return a->SetTrigger("Attack");
        default:
            return a->SetTrigger("week");
    }
}

void ObjectControlManager::AttackPoint() {
    const DataManager* tables = DataManager::_Instance.get();
    if (ActionId <= 0 || !tables) return;
    const float yaw = Root().eulerAngles().y;
    float* angles[4] = {&angleA, &angleB, &angleC, &angleD};
    // Every row with this ActionId is applied, so a later one overwrites the angles of an earlier
    // one.
    for (const ::Action& row : tables->action) {
        if (row.Id != ActionId) continue;
        // A negative entry leaves that angle as it was. A spot of 90 with the root at yaw 30 gives
        // 420 degrees, about 7.33 radians; more than a full turn does no harm to the sine and
        // cosine in AttackSpot.
        const float spots[4] = {row.SpotA, row.SpotB, row.SpotC, row.SpotD};
        for (int i = 0; i < 4; ++i)
            if (spots[i] >= 0) *angles[i] = (spots[i] - yaw + 360) * kDegree;
    }
}

// --- strike, payout and rebirth

void ObjectControlManager::SubtractHp() {
    ObjectControlManager* t = Enemy.empty() ? nullptr : UnitOf(Enemy.front().get());
    // Below 1 the target counts as dead, so a late strike does not pay its resources again.
    if (!t || t->HP < 1) return;
    // Attack 12 against Defense 5 takes 7. An attack weaker than the defense takes nothing;
    // without the test it would heal the target.
    if (Attack >= t->Defense) t->HP -= Attack - t->Defense;
    if (t->HP > 0) return;
    t->iswalk = t->isspeed = false;
    // Loaded here: nothing else starts the countdown, and without it none comes back.
    t->RTime = t->RebornTime;
    if (t->type == 3) {
        // A source shows its death on its sub-model through a flag that stays set until Clock
        // clears it, whereas walking units get a one-time trigger.
        eng::Animator* m = t->Materia ? t->Materia->GetComponent<eng::Animator>() : nullptr;
        if (m) m->SetBool("Die", true);
        t->isClock = true;
    } else if (t->type == 1 || t->type == 2) {
        if (eng::Animator* a = t->Anim()) a->SetTrigger("Die");
        if (t->RebornType) t->isClock = false;
    }
    eng::Object* dead = t->gameObject();
    t->DieDropOut(float(t->Id));
    t->Enemy.clear();
    t->AttackTarget.clear();
    // The dead unit may be both an attacker and a target of this one, so it leaves both lists.
    Forget(AttackTarget, dead);
    Forget(Enemy, dead);
    if (eng::Animator* a = Anim()) {
        a->SetBool("Combat", false);
        a->SetBool("Work", false);
    }
    switcher = Switcher::NormalIdle;
    eng::Object& root = Root();
    const glm::vec3 at = root.position();
    root.SetLocalPosition({std::round(at.x), std::round(at.y), std::round(at.z)});
}

// Follows the tables from the unit's attribute row to its DropId, from there to the drop rows with
// that id, and from each to its product. Every match is paid, and each payment saves separately.
void ObjectControlManager::DieDropOut(float str) {
    const DataManager* tables = DataManager::_Instance.get();
    if (!tables) return;
    for (const ::Attribute& a : tables->attribute) {
        // The id arrives as a float, so the integer ids are converted before they are compared.
        if (float(a.Id) != str) continue;
        for (const ::Drop& d : tables->drop) {
            if (float(d.Id) != a.DropId) continue;
            for (const ::Product& p : tables->product)
                if (p.Id == d.ProductId) Pay(p);
        }
    }
}

void ObjectControlManager::Clock() {
    // A finished countdown stops here, so the rebirth below is scheduled once per death.
    if (RTime <= 0) return;
    RTime -= eng::Time::deltaTime();
    // Reached only in the frame that uses up the remaining time. The unit is still dead for the
    // next 1.5 s, while the animation plays.
    if (RTime <= 0) {
        if (type == 3) {
            eng::Animator* m = Materia ? Materia->GetComponent<eng::Animator>() : nullptr;
            if (m) m->SetBool("Die", false);
        } else if (eng::Animator* a = Anim()) {
            a->SetTrigger("Resurgence");
        }
        Invoke("ResurGence", kRebirthDelay);
    }
    // The zero test guards the division below: with 3 s left of 12 the button is filled to 0.25.
    if (type == 3 || !CountDownBtn || RebornTime == 0) return;
    if (auto* image = CountDownBtn->gameObject()->GetComponent<eng::Image>())
        image->fillAmount = RTime / RebornTime;
}

void ObjectControlManager::ResurGence() {
    isClock = false;
    HP = MaxHp;
    // Loads the full time again, as SubtractHp also does at each death.
    RTime = RebornTime;
    NumberKong = 0;
    switcher = Switcher::NormalIdle;
    isspeed = true;
    // Types 1, 2 and 5 get their walking flags back; the others stay still and are finished here.
    if (type == 1 || type == 2 || type == 5) {
        iswalk = iskai = true;
    } else {
        iswalk = iskai = false;
        return;
    }
    if (type == 5) return;
    // Takes one step toward the destination held since before the death. The state must already be
    // idle, or the ground probe would be skipped for a unit that died dormant.
    RanMove_Player(Place);
    eng::Object& root = Root();
    const glm::vec3 at = root.position();
    // Rounds to one decimal: 3.14 becomes 3.1.
    auto tenth = [](float v) { return std::round(v * 10.0f) / 10.0f; };
    root.SetLocalPosition({tenth(at.x), tenth(at.y), tenth(at.z)});
}
