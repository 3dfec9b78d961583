#pragma once
// The player figure's movement behaviour; present only until the opening cutscene ends. The
// figure's actions and scripted movement come with the player; here are the members others use.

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

    ENG_FIELDS(Speed, isStorageLocation, isBusy, goName, Hp)
};
