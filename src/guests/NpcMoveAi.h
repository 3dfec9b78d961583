#pragma once
// A walking villager (tag "Npc"): patrols to and fro on a straight line from where it was placed,
// stops to face a figure (tag "Role") that comes near, speaks at its patrol ends when it is a
// talker (category 2), walks and turns on a cutscene's command, walks away once recruited, and
// removes itself at start when the family member it stands for is already recruited.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NpcMoveAi : public eng::Script {
    ENG_SCRIPT(NpcMoveAi, eng::Script)
public:
    static constexpr float kPatrolLength = 12.0f;
    static constexpr float kLeaveSpeed = 1.4f;
    static constexpr int kFarEndLine = 766;  // Language positions of a talker's patrol lines
    static constexpr int kHomeLine = 767;
    static constexpr int kLeavingLine = 752;  // said by a recruited villager walking off
    static constexpr int kTalker = 2;
    static constexpr int kRecruitable = 8;

    int Id = 0;
    int Type = 0;
    int Category = 1;
    int Hp = 10;
    int Attack = 1;
    float Speed = 0;  // patrol speed from the template; 0 stands still
    int DropId = 0;
    bool isBusy = false;
    int Name = 0;                  // Language id of the villager's name, from the template
    eng::Ref<eng::Object> Rlayer;  // the figure being faced
    bool Run = false;
    bool Look = false;
    eng::Ref<eng::Object> NpcRoot;
    eng::Ref<eng::Object> NpcNow;
    glm::vec3 Open{0.0f};  // patrol start
    glm::vec3 End{0.0f};   // patrol end
    glm::vec3 Now{0.0f};   // the end walked to
    bool isPlot = false;
    float speedplot = 0;
    glm::vec3 destination{0.0f};
    bool RotisPlot = false;
    float Rotspeedplot = 0;
    glm::vec3 Rotdestination{0.0f};
    bool isRecNpc = false;

    void Init();
    void plot();
    void Rotplot();
    void OverRec();
    void NpcMove();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

    // Called by name from the character clips.
    void InBusy() { isBusy = true; }
    void OutBusy() { isBusy = false; }
    void AttUp() {}
    void IsEffA() {}
    void SubtractHp() {}
    void OutAtt() {}
    void OverFish() {}

    ENG_FIELDS(Id, Type, Category, Hp, Attack, Speed, DropId, Name)
    ENG_METHODS(Init, plot, Rotplot, OverRec, InBusy, OutBusy, AttUp, IsEffA, SubtractHp, OutAtt,
                OverFish)

private:
    bool MemberRecruited() const;
    void FaceFigure();
};
