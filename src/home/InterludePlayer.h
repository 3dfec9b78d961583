#pragma once
// A trigger zone of a scene that plays a cutscene when the player figure walks in. It finds the
// zone's plot, hides the HUD and plays the plot's rows of "Json/Drama" one step at a time, each
// at its time: speech bubbles, walks and turns of the figure and of actors, camera glides, actors
// that appear and go, and the guide pointer. At the end the HUD returns, the figure goes, the
// slot records the plot as played (and is saved) and the zone removes itself. A slot plays one
// cutscene in all: every zone removes itself once the slot has played any.

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

struct Drama;

class InterludePlayer : public eng::Script {
    ENG_SCRIPT(InterludePlayer, eng::Script)
public:
    // What a row moves (`Drama::ObjType`).
    static constexpr int kFigure = 1, kActor = 2, kCamera = 3, kNewActor = 4, kRemoveActor = 5;
    // Guide-pointer actions after a row (`Drama::Thing`).
    static constexpr int kOpenGuide = 1, kCloseGuide = 2, kShowPointer = 5, kHidePointer = 6;

    bool boss = false;
    bool opentalk = false;
    bool isPlot = false;  // playing
    bool gameend = false;
    int talknum = 0;
    int talkid = 0;
    int der = 0;          // the playing plot
    int temp = 0;         // the next step; 0 = none left
    float NT = 0;         // the running time at which the next step is due
    float TotalTime = 0;  // seconds since the start
    std::vector<int> NumberStep;
    std::map<std::string, eng::Ref<eng::Object>> Body;  // actors by name

    void Awake() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void LateUpdate() override;

    void Init();
    void Order(int str);
    void Sort(int id, int str);
    void DramaOrder(const ::Drama& am);
    // "x,y,z" as three floats; a part that is not a number reads as 0.
    static glm::vec3 SiteMove(const std::string& end);
    void GoThing(int ThingID);

    // Reached only through animation events bound in a scene template.
    void PanelOpen();
    void PanelOperation();
    void Dialogue() {}
    void NpcAndEnemy() {}
    void Music() {}
    void Recover() {}

    ENG_METHODS(PanelOpen, PanelOperation, Dialogue, NpcAndEnemy, Music, Recover)

private:
    void Begin(eng::Object& figure);
    void End();
    void FigureRow(const ::Drama& am);
    bool ActorRow(const ::Drama& am);
    void CameraRow(const ::Drama& am);
    void NewActorRow(const ::Drama& am);
    // The actor registered under `name` while it still exists; nullptr otherwise.
    eng::Object* Actor(const std::string& name) const;
};
