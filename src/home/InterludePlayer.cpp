/*
 * Walking into the zone runs Begin, which clears the playback state and lets Order pick the
 * starting step; from then on LateUpdate keeps the cutscene moving. Steps count down: temp is the
 * step due, and whenever TotalTime has reached NT, Sort lowers temp, sets the next NT from the
 * table and plays the row of that step. DramaOrder hands the row to the handler for what it moves,
 * then to GoThing for the guide. Once temp is 0 and the time is due, End records the plot, saves
 * and removes the zone.
 */
#include "home/InterludePlayer.h"

#include <algorithm>
#include <charconv>

#include "guests/NpcMoveAi.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/services/Analytics.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/GuidePanel/GuidePanelCtrl.h"
#include "shell/GuidePanel/GuidePanelManager.h"
#include "shell/GuidePanel/GuidePanelView.h"
#include "shell/Rows.h"
#include "shell/Tools.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/ScaleAndMove.h"
#include "world/SpawnTools.h"

ENG_REGISTER(InterludePlayer)

namespace {

const std::vector<::Drama>& DramaRows() {
    return DataManager::_Instance->drama;
}

// Looked up afresh on each call. Null when there is no main camera or it carries no ScaleAndMove,
// so callers test the result.
ScaleAndMove* CameraRig() {
    eng::Camera* camera = eng::Camera::main();
    return camera && camera->object() ? camera->object()->GetComponent<ScaleAndMove>() : nullptr;
}

PlayerMoveAi* FigureMove() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* figure = hub ? hub->player.get() : nullptr;
    return figure ? figure->GetComponent<PlayerMoveAi>() : nullptr;
}

// Turns `mover` toward `target` about the vertical axis only.
void TurnToward(eng::Object& mover, const eng::Object* target) {
    if (!target) return;
    glm::vec3 point = target->position();
    // Taking the mover's own height keeps the look level, so a taller or lower target does not
    // tilt it.
    point.y = mover.position().y;
    // With the heights equal, the points match only when both stand on the same spot, where there
    // is no direction to face.
    if (point != mover.position()) mover.LookAt(point);
}

// A missing slot counts as nothing played, so the zone stays.
bool PlayedAny(const ::Data* slot) {
    return slot && !slot->PlayerPlot.empty();
}

bool Played(const ::Data& slot, int plot) {
    return std::any_of(slot.PlayerPlot.begin(), slot.PlayerPlot.end(),
                       [plot](const ::PlayerPloat& p) { return p.ID == plot; });
}

}  // namespace

void InterludePlayer::Awake() {
    if (PlayedAny(Tools::PlayerCurretData())) eng::Destroy(gameObject());
}

void InterludePlayer::OnTriggerEnter(eng::Collider* other) {
    eng::Object* figure = other ? other->object() : nullptr;
    if (!figure || figure->tag() != "Role" || figure->name() != "Player") return;
    Begin(*figure);
}

void InterludePlayer::Begin(eng::Object& figure) {
    auto* move = figure.GetComponent<PlayerMoveAi>();
    ScaleAndMove* rig = CameraRig();
    if (move) move->isStorageLocation = false;
    if (rig) rig->istrue = true;
    const ::Plot* plot =
        Rows::FindBy(DataManager::_Instance->plot, &::Plot::Area, gameObject()->name());
    if (!plot) return;
    ::Data* slot = Tools::PlayerCurretData();
    // Awake removes a zone only if the slot had a played plot by then. This catches a plot played
    // since, and takes back the two flags set above.
    if (slot && Played(*slot, plot->Id)) {
        if (rig) rig->istrue = false;
        if (move) move->isStorageLocation = true;
        return;
    }
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (hud) hud->Opt = 0;
    if (UiManager::_Instance) UiManager::_Instance->isWhetherAttack = false;
    // Init has to come before Order: it zeroes temp, and Order takes a maximum with it, so a
    // leftover value could win. It also zeroes der, which is why der is set further down.
    Init();
    // With its collider off, the zone cannot be entered again and restart the cutscene while it
    // plays.
    if (auto* zone = GetComponent<eng::BoxCollider>()) zone->SetEnabled(false);
    if (hud) hud->Back();
    der = plot->Id;
    Order(der);
}

void InterludePlayer::Init() {
    boss = opentalk = isPlot = gameend = false;
    talknum = talkid = der = temp = 0;
    NT = TotalTime = 0;
    Body.clear();
    NumberStep.clear();
}

// The first row found for the plot gives the starting step, so that row must carry the plot's
// highest Step. With steps 3, 2 and 1, temp becomes 3 and counts down. A plot without rows leaves
// temp at 0, and the next LateUpdate goes straight to End.
void InterludePlayer::Order(int str) {
    if (const ::Drama* first = Rows::FindById(DramaRows(), str)) NumberStep.push_back(first->Step);
    for (int step : NumberStep) temp = std::max(temp, step);
    isPlot = true;
    NT = 0;
}

void InterludePlayer::LateUpdate() {
    if (!isPlot) return;
    TotalTime += eng::Time::deltaTime();
    if (NT > TotalTime) return;
    // Tested after the clock, so the last row played still gets its time, up to NT, before End
    // clears the stage.
    if (temp == 0) return End();
    if (UiManager::_Instance) UiManager::_Instance->isWhetherAttack = false;
    Sort(der, temp);
}

void InterludePlayer::Sort(int id, int str) {
    const auto& rows = DramaRows();
    // The first match wins: a second row with the same Id and Step would not be played.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const ::Drama& d) { return d.Id == id && d.Step == str; });
    // The clock moves on before the row runs, so a row that fails cannot hold the cutscene on
    // its step. A step the rows lack is passed over rather than sought every frame, and after
    // the table's last row the next step is due at once.
    temp -= 1;
    if (row == rows.end()) return;
    // The wait comes from the row that follows in the table, not from this one: if that row's
    // BoTime is 4.5, the next step runs once TotalTime reaches 4.5. A plot's rows must therefore
    // stand together in descending Step order.
    NT = row + 1 != rows.end() ? (row + 1)->BoTime : TotalTime;
    DramaOrder(*row);
}

void InterludePlayer::DramaOrder(const ::Drama& am) {
    switch (am.ObjType) {
        case kFigure:
            FigureRow(am);
            break;
        case kActor:
            // A missing actor also drops the row's Thing. A missing figure or camera rig does not,
            // since those handlers return nothing.
            if (!ActorRow(am)) return;
            break;
        case kCamera:
            CameraRow(am);
            break;
        case kNewActor:
            NewActorRow(am);
            break;
        case kRemoveActor:
            if (eng::Object* actor = Actor(am.Name)) eng::Destroy(actor);
            break;
        default:
            return;
    }
    if (am.Thing != 0) GoThing(am.Thing);
}

void InterludePlayer::FigureRow(const ::Drama& am) {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* figure = hub ? hub->player.get() : nullptr;
    PlayerMoveAi* move = FigureMove();
    if (!figure) return;
    if (am.Speak != 0) Tools::HinSpeakPanel(figure, am.Speak);
    if (!am.Move.empty()) {
        const glm::vec3 to = SiteMove(am.Move);
        // A speed hands the walk to PlayerMoveAi, which carries it on after this row; without that
        // component the figure stays where it is. Speed 0 puts it in place at once.
        if (am.MSpeed != 0 && move) {
            move->destination = to;
            move->speedplot = am.MSpeed;
            move->plot();
        } else if (am.MSpeed == 0) {
            figure->SetPosition(to);
        }
    }
    if (!am.Turn.empty()) {
        const glm::vec3 angles = SiteMove(am.Turn);
        if (am.TSpeed != 0 && move) {
            move->Rotdestination = angles;
            move->Rotspeedplot = am.MSpeed;
            move->Rotplot();
        } else if (am.TSpeed == 0) {
            figure->SetLocalEulerAngles(angles);
        }
    }
    if (!am.Look.empty()) TurnToward(*figure, Actor(am.Look));
}

bool InterludePlayer::ActorRow(const ::Drama& am) {
    eng::Object* actor = Actor(am.Name);
    if (!actor) {
        eng::Log::Debug("cutscene actor '" + am.Name + "' is missing");
        return false;
    }
    auto* walker = actor->GetComponent<NpcMoveAi>();
    if (am.Speak != 0) Tools::HinSpeakPanel(actor, am.Speak);
    if (!am.Move.empty()) {
        const glm::vec3 to = SiteMove(am.Move);
        if (am.MSpeed == 0) {
            actor->SetPosition(to);
        } else if (walker) {
            walker->destination = to;
            walker->speedplot = am.MSpeed;
            walker->plot();
        }
    }
    if (!am.Turn.empty()) {
        const glm::vec3 angles = SiteMove(am.Turn);
        if (am.TSpeed == 0) {
            actor->SetLocalEulerAngles(angles);
        } else if (walker) {
            walker->Rotdestination = angles;
            walker->Rotspeedplot = am.MSpeed;
            walker->Rotplot();
        }
    }
    if (!am.Look.empty()) {
        // The player figure belongs to the hub and is not registered in Body by these rows, so the
        // name "Player" is resolved here and other names through Actor.
        UiManager* hub = UiManager::_Instance.get();
        TurnToward(*actor,
                   am.Look == "Player" ? (hub ? hub->player.get() : nullptr) : Actor(am.Look));
    }
    return true;
}

void InterludePlayer::CameraRow(const ::Drama& am) {
    ScaleAndMove* rig = CameraRig();
    if (!rig) return;
    if (!am.Move.empty()) {
        rig->destination = SiteMove(am.Move);
        rig->speedplot = am.MSpeed;
        rig->isPlot = true;
    }
    if (am.Turn.empty()) return;
    if (am.TSpeed != 0) {
        rig->Rotdestination = SiteMove(am.Turn);
        rig->Rotspeedplot = am.MSpeed;
        rig->RotisPlot = true;
    } else {
        // Here Turn is a point to face at once, whereas the figure and actor rows read it as
        // angles.
        rig->gameObject()->LookAt(SiteMove(am.Turn));
    }
}

// The new actor is registered in Body under the row's Name, which is how later rows move it, look
// at it or remove it. The row that makes it must therefore play before those.
void InterludePlayer::NewActorRow(const ::Drama& am) {
    if (am.Move.empty()) return;
    // An NpcId outside worldnpc is logged and makes no actor, but DramaOrder still carries out the
    // row's Thing.
    if (!eng::InRange(DataManager::_Instance->worldnpc, am.NpcId)) {
        eng::Log::Debug("cutscene actor '" + am.Name + "' names no world object");
        return;
    }
    UiManager& hub = *UiManager::_Instance;
    const glm::vec3 angles = am.Turn.empty() ? glm::vec3(0.0f) : SiteMove(am.Turn);
    eng::Object* actor =
        Tools::GenerateTWO(0, am.NpcId, SiteMove(am.Move), angles.x, angles.y, angles.z,
                           hub.WeaponRig, hub.WeaponLeft, hub.BackObj, 0);
    if (!actor) return;
    actor->SetName(am.Name);
    Body.try_emplace(am.Name, actor);  // a name registered already keeps its first actor
}

eng::Object* InterludePlayer::Actor(const std::string& name) const {
    const auto found = Body.find(name);
    return found == Body.end() ? nullptr : found->second.get();
}

// "1, 2.5,x" gives (1, 2.5, 0): the space before 2.5 is skipped and x does not parse. "4" gives
// (4, 0, 0), and an empty text gives the origin.
glm::vec3 InterludePlayer::SiteMove(const std::string& end) {
    glm::vec3 v(0.0f);
    const char* at = end.data();
    const char* stop = end.data() + end.size();
    for (int i = 0; i < 3 && at <= stop; ++i) {
        const char* comma = std::find(at, stop, ',');
        float value = 0;
        while (at < comma && *at == ' ') ++at;
        if (std::from_chars(at, comma, value).ec == std::errc()) v[i] = value;
        // After the last part comma equals stop, so this steps past stop and ends the loop; parts
        // not given keep their 0.
        at = comma + 1;
    }
    return v;
}

void InterludePlayer::GoThing(int ThingID) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    if (ThingID == kOpenGuide) return hub->InitGuidePanel();
    // Any link of this chain may be absent. Without a pointer, showing and hiding do nothing, but
    // closing still reaches Over.
    GuidePanelManager* guide = hub->GuidePanelManager.get();
    GuidePanelView* view = guide ? guide->GuidePanelview.get() : nullptr;
    eng::Object* pointer = view ? view->Move.get() : nullptr;
    if (ThingID == kCloseGuide) {
        if (pointer) pointer->SetActive(false);
        if (guide && guide->GuidePanelctrl) guide->GuidePanelctrl->Over();
    } else if ((ThingID == kShowPointer || ThingID == kHidePointer) && pointer) {
        pointer->SetActive(ThingID == kShowPointer);
    }
}

void InterludePlayer::End() {
    UiManager* hub = UiManager::_Instance.get();
    // Cleared first, so LateUpdate cannot enter End a second time if the object lasts out the
    // frame.
    isPlot = false;
    if (hub) {
        hub->InitMainPanel();
        if (eng::Object* figure = hub->player.get()) {
            figure->SetPosition(glm::vec3(0.0f));
            eng::Destroy(figure);
        }
        // With the reference cleared, lookups through the hub no longer find the removed figure.
        hub->player = nullptr;
    }
    eng::Analytics::Current().MissionCompleted("0");
    eng::Analytics::Current().MissionBegin("1");
    // Added before the save below, so that the save contains it; without the entry Awake would
    // keep the zone in the next visit.
    if (::Data* slot = Tools::PlayerCurretData()) slot->PlayerPlot.push_back({der});
    // Saved at once, so a restart before the next autosave does not play the cutscene again.
    Tools::SaveAccountInPlay();
    eng::Destroy(gameObject());
}

void InterludePlayer::PanelOpen() {
    if (UiManager::_Instance) UiManager::_Instance->InitMainPanel();
}

void InterludePlayer::PanelOperation() {
    UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->MakePanel) hub->MakePanel->SetActive(false);
}
