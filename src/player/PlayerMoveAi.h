#pragma once
// The player figure's movement behaviour; present only until the opening cutscene ends. The
// figure's own actions come with the player; here are the members others use and the scripted
// walk and turn a cutscene gives it.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class Joystick;

class PlayerMoveAi : public eng::Script {
    ENG_SCRIPT(PlayerMoveAi, eng::Script)
public:
    float Speed = 5;
    bool isStorageLocation = true;  // false skips the next 30 s position save once
    bool isBusy = false;
    eng::Ref<eng::Object> go;  // the current target
    int goName = 0;
    int Hp = 0;
    eng::Ref<::Joystick> end;  // the on-screen stick the template links
    bool isPlot = false;
    float speedplot = 0;
    glm::vec3 destination{0.0f};
    bool RotisPlot = false;
    float Rotspeedplot = 0;
    glm::vec3 Rotdestination{0.0f};

    // A scripted walk to `destination` at `speedplot` units a second; the caller sets both first.
    void plot() { isPlot = true; }
    // A scripted turn by `Rotspeedplot` degrees a step toward the Euler angles `Rotdestination`.
    void Rotplot() { RotisPlot = true; }
    void FixedUpdate() override;

    // Writes the figure's local position into the slot's PlaceX..Z and saves the whole file;
    // nothing while the slot's hit points are 0 or less.
    void StorageLocation();
    // The figure's exit action: busy, the HUD's action code cleared, its position saved, then
    // travel through the exit named like the figure's own object.
    void Into();

    ENG_FIELDS(Speed, isStorageLocation, isBusy, goName, Hp, speedplot, Rotspeedplot)
    ENG_METHODS(plot, Rotplot, StorageLocation, Into)

    // Picks the figure's target anew; the figure picks none until its actions come.
    void FindEB() {}
};
