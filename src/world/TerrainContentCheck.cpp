/*
 * Walks the JSON files under two content folders, parses those that mention a terrain and descends
 * their node trees to test the heightmap of each Terrain script. Problems gather in one list,
 * labelled with the content file's path without its extension; an empty list means none were
 * found.
 */
#include "world/TerrainContentCheck.h"

#include <filesystem>
#include <string>

#include "platform/json/Json.h"
#include "platform/render/TerrainData.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

struct HeightmapField {
    std::string heightmap;
    ENG_FIELDS(heightmap)
};

void CheckHeightmap(const eng::Resources& assets, const std::string& path, const std::string& file,
                    Problems& out) {
    auto text = assets.LoadText(path);
    if (!text) {
        out.push_back({file, "heightmap " + path + " does not exist"});
        return;
    }
    eng::TerrainData data;
    // A failed read and an incomplete set of samples give the same message; Valid() is asked only
    // after a successful read.
    if (!eng::json::Read(*text, data) || !data.Valid())
        out.push_back({file, "heightmap " + path + " is not a full square of samples"});
}

void CheckNode(const eng::Resources& assets, const eng::TemplateNode& node, const std::string& file,
               Problems& out) {
    for (const eng::TemplateScript& script : node.scripts) {
        if (script.type != "Terrain") continue;
        HeightmapField f;
        // Fields that can't be read count the same as an empty name, so no load is tried with a
        // useless path.
        if (!eng::json::Read(script.fieldsJson, f) || f.heightmap.empty())
            out.push_back({file, "a terrain names no heightmap"});
        else
            CheckHeightmap(assets, f.heightmap, file, out);
    }
    for (const eng::TemplateNode& child : node.children) CheckNode(assets, child, file, out);
}

}  // namespace

std::vector<ContentCheck::Problem> CheckTerrains(const eng::Resources& assets) {
    namespace fs = std::filesystem;
    Problems out;
    for (const char* folder : {"Scenes", "Templates"}) {
        std::error_code ec;
        const fs::path base = assets.root() / folder;
        // With the error-code forms a missing folder ends the loop instead of throwing, and the
        // other folder is still walked.
        for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end;
             it.increment(ec)) {
            const fs::path& p = it->path();
            if (p.extension() != ".json" || p.filename() == "scenes.json") continue;
            // Scenes/a/b.json becomes Scenes/a/b; LoadFile is given the extension separately.
            const std::string name =
                (fs::path(folder) / p.lexically_relative(base)).replace_extension();
            auto text = assets.LoadFile("", name, {".json"});
            // A cheap filter before parsing. The quotes are part of the search, so a longer word
            // such as TerrainData doesn't match; CheckNode still decides by script type.
            if (!text || text->find("\"Terrain\"") == std::string::npos) continue;
            std::string error;
            auto parsed = std::string(folder) == "Scenes"
                              ? eng::Template::ParseScene(*text, name, &error)
                              : eng::Template::Parse(*text, name, &error);
            if (!parsed) continue;  // an unreadable file is reported where it is loaded
            for (const eng::TemplateNode& root : parsed->roots())
                CheckNode(assets, root, name, out);
        }
    }
    return out;
}
