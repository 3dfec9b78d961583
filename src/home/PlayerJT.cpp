/*
 * Start looks up the target of the saved guide step once, and LateUpdate then places the arrow
 * anew from the figure's position until it comes close enough to be destroyed.
 */
#include "home/PlayerJT.h"

#include <glm/geometric.hpp>

#include "home/GuideTargets.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(PlayerJT)

void PlayerJT::Start() {
    UiManager* hub = UiManager::_Instance.get();
    ::Data* slot = hub ? hub->playerdata : nullptr;
    if (!slot || slot->AcctonArchive.empty()) return eng::Destroy(gameObject());
    m = slot->AcctonArchive.front().GuideId;
    const auto cell = GuideTargets::Find(m, slot->MapId);
    using Kind = GuideTargets::Cell::Kind;
    if (!cell || cell->kind == Kind::Removed) return eng::Destroy(gameObject());
    // The target takes the arrow's own starting height, as the cell gives only x and z.
    if (cell->kind == Kind::Point) P = {cell->x, gameObject()->position().y, cell->z};
}

void PlayerJT::LateUpdate() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* figure = hub ? hub->player.get() : nullptr;
    if (!figure) return eng::Destroy(gameObject());  // nothing to float beside
    const glm::vec3 pp = figure->position();
    glm::vec3 d{P.x - pp.x, 0, P.z - pp.z};
    // A figure right on the target has no direction, and normalizing a zero vector would give
    // invalid numbers.
    if (glm::length(d) > 0) d = glm::normalize(d);
    eng::Object& arrow = *gameObject();
    arrow.SetPosition(pp + d * kBeside + c);
    if (arrow.position() != P) arrow.LookAt(P);
    // Heights aside, a distance of 0.5 is met when the figure is about 2 from the target, as the
    // arrow floats 1.5 ahead.
    if (glm::distance(arrow.position(), P) < RemovalDistance()) eng::Destroy(gameObject());
}

float PlayerJT::RemovalDistance() const {
    if (m == 26 || m == 8) return 3;
    if (m == 141 || m == 73) return 2;
    return 0.5f;
}
