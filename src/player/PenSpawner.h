#pragma once
// What a pen does once: on its first frame, when its child "DW" holds no animal, it puts the
// animal of template `path` + `model` there, named after the kind, at DW's origin. The check
// runs once whether or not anything was made.

#include <string>

#include "platform/scene/Script.h"

class PenSpawner : public eng::Script {
    ENG_SCRIPT(PenSpawner, eng::Script)
public:
    bool isCh = false;  // the one spawn check has run
    std::string path = "Obj/Npc/";
    std::string model;

    ENG_FIELDS(isCh, path, model)

    void Update() override;

protected:
    PenSpawner(std::string animal, std::string spawned, bool zeroRotation)
        : model(std::move(animal)), spawned_(std::move(spawned)), zeroRotation_(zeroRotation) {}

private:
    std::string spawned_;
    bool zeroRotation_;
};
