#pragma once
// The tap target of a world object: what a tap on it does, by kind. Pick-ups (3, 10, 11) give an
// item until used up and come back; a catch (4) costs energy and hits by the player's attack; a
// bush (9) gives a fruit a tap and regrows one every 3 s; stations open their panel (5 crafting,
// 6 tool enhancement, 7 talents, 8 the trip, 12 the capsule machine, 13 study), one at a time:
// while a world object holds the selection, and in build mode, no target answers.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

namespace eng {
class Collider;
}

class TipBuild : public eng::Script {
    ENG_SCRIPT(TipBuild, eng::Script)
public:
    static constexpr float kComeBack = 3.0f;  // seconds until a used-up target returns
    // Language positions.
    static constexpr int kMissText = 0;
    static constexpr int kCaughtText = 1;
    static constexpr int kNoEnergyText = 3;
    static constexpr int kFullText = 47;

    bool isTarget = false;  // kinds 7 and 8 after their one tap: ignores taps
    int id = 0;
    int Type = 0;  // the tap kind
    int Ro = 0;
    int Rb = 0;
    int Nro = 0;          // uses in the present cycle
    bool IsZeng = false;  // a bush's regrowth is on its way
    glm::vec3 Scale{1.0f};

    ENG_FIELDS(isTarget, id, Type, Ro, Rb, Nro, IsZeng)

    // A tap target with these values, added to `object`.
    static TipBuild* AddTo(eng::Object& object, int id, int type, int ro, int rb);

    void OnPointerClick(const eng::PointerEvent& event) override;
    // The catch roll: a hit by the chance of Attack against Ro.
    bool MingZh();
    // The catch chance in percent of an attack against a difficulty.
    static int HitChance(int attack, int difficulty);

    // Timed callbacks: the returns of used-up targets and the bush's regrowth.
    void Gsw();
    void Zengduo();
    void OverCai();
    void Zaisheng();
    void Bozhong();
    void FuHuo();
    // Animation hooks of pick-up models.
    void Chengshu();
    void Shengzhang();
    void Siwang();

    ENG_METHODS(Gsw, Zengduo, OverCai, Zaisheng, Bozhong, FuHuo, Chengshu, Shengzhang, Siwang)

private:
    void PickUp();
    void Bush();
    void Catch();
    void OpenPanel();
    // Gains item Rb through the talent yield bonus; true when it was a single item.
    bool Gain();
    void UsedUp();
    eng::Collider* TapArea() const;
    void SetTapArea(bool on);
    eng::Object* Ga() const;
    void SetBozh(eng::Object* on, int value);
};
