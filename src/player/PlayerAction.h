#pragma once
// Receives the player body's animation events; the events themselves come with the player.

#include "platform/scene/Script.h"

class PlayerAction : public eng::Script {
    ENG_SCRIPT(PlayerAction, eng::Script)
};
