#pragma once
// Text assets by resource path ("Json/Item" is <assets>/Json/Item.json), through the engine's
// resources (confined to the assets root). Programs that run without an engine, such as the
// content checker and tests, name the resources to read from.

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Resources;
}

class TextAsset {
public:
    // The text of the asset, or nothing when there is none at that path.
    static std::optional<std::string> Load(std::string_view resource);

    // Reads from `resources` in place of the running engine's; nullptr returns to the engine.
    static void UseResources(const eng::Resources* resources);

private:
    static const eng::Resources& Current();
    static const eng::Resources*& Override();
};
