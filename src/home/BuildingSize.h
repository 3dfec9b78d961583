#pragma once
// The footprint under a building of the building menu: a flat trigger box that shows green
// while its place is free and red while something other than a figure tagged "Role" stands in
// it. Only the footprint of the selected or the pending building reacts, and only in build mode.

#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class BuildingSize : public eng::Script {
    ENG_SCRIPT(BuildingSize, eng::Script)
public:
    eng::Ref<eng::Object> ObjectControl;  // the model this footprint belongs to
    std::string end;                      // tag of the collider that blocked it last
    bool isOK = true;                     // the place is free
    glm::vec4 isB{0, 0.7f, 0, 0.9f};      // free colour
    glm::vec4 isR{0.7f, 0, 0, 0.9f};      // blocked colour

    void Start() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    // Repaints from isOK.
    void OpenColor();
    // Stacking over a cover or a cottage and down again; nothing calls them.
    void Object_Up(eng::Collider* other);
    void Object_Down(eng::Collider* other);
    // Shows or hides the footprint's look.
    void ShowLook(bool on);

    ENG_METHODS(OpenColor)

private:
    // In build mode, and this is the footprint of the selected or the pending building.
    bool Listens() const;
    bool IsOwnSelected() const;
    void Paint(const glm::vec4& colour);
    void Block(eng::Collider* other);
    // Its own building stands on it without blocking it.
    bool IsOwn(const eng::Collider* other) const;
    eng::Object* Root() const;
};
