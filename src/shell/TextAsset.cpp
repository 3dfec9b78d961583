/*
 * Picks the resources to read text from: the override if set, else the running engine's, else a
 * set rooted at HOMESTEAD_ASSETS_DIR.
 */
#include "shell/TextAsset.h"

#include "platform/core/Engine.h"
#include "platform/scene/Resources.h"

// Returns the pointer itself by reference so UseResources can assign it; the resources are not
// owned.
const eng::Resources*& TextAsset::Override() {
    static const eng::Resources* resources = nullptr;
    return resources;
}

const eng::Resources& TextAsset::Current() {
    if (Override()) return *Override();
    if (eng::Engine* engine = eng::Engine::CurrentOrNull()) return engine->resources();
    static const eng::Resources shipped{HOMESTEAD_ASSETS_DIR};
    return shipped;
}

std::optional<std::string> TextAsset::Load(std::string_view resource) {
    return Current().LoadText(resource);
}

void TextAsset::UseResources(const eng::Resources* resources) {
    Override() = resources;
}
