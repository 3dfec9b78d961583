/*
 * Gathers every sprite and clip name used by the tables and by the template and scene files, then
 * looks each one up and reports those that lead nowhere. The two collectors fill shared maps from
 * a name to its user; emplace keeps the first entry, so a name is reported once, and against a
 * table when both a table and a file use it. Names are gathered in full before the atlas and the
 * sound files are consulted.
 */
#include "shell/MediaContentCheck.h"

#include <filesystem>
#include <map>
#include <string>

#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "platform/ui/SpriteAtlas.h"
#include "shell/ToolsUi.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;
// A name and the first file that uses it.
using Uses = std::map<std::string, std::string>;

struct SpriteField {
    std::string sprite;
    ENG_FIELDS(sprite)
};
// The tile overlay's sprites, by its tiles' corner masks.
struct SpriteListField {
    std::vector<std::string> sps;
    ENG_FIELDS(sps)
};
struct ClipField {
    std::string clip;
    ENG_FIELDS(clip)
};

// Reads a script's JSON into a small struct that declares just the wanted field. Unreadable JSON
// gives an empty value, which the callers treat as no name.
template <class Field, class T>
T FieldOf(const eng::TemplateScript& script, T Field::*member) {
    Field f;
    if (!eng::json::Read(script.fieldsJson, f)) return {};
    return f.*member;
}

// Walks the node and its children depth first. The script type is tested before its JSON is read,
// so other scripts are not parsed.
void CollectFromNode(const eng::TemplateNode& node, const std::string& file, Uses& sprites,
                     Uses& clips) {
    for (const eng::TemplateScript& script : node.scripts) {
        std::string name;
        if (script.type == "Image" && !(name = FieldOf(script, &SpriteField::sprite)).empty())
            sprites.emplace(name, file);
        if (script.type == "AudioSource" && !(name = FieldOf(script, &ClipField::clip)).empty())
            clips.emplace(name, file);
        if (script.type == "TileMap")
            for (const std::string& sp : FieldOf(script, &SpriteListField::sps))
                sprites.emplace(sp, file);
    }
    for (const eng::TemplateNode& child : node.children)
        CollectFromNode(child, file, sprites, clips);
}

// Every template and scene file under the assets (scenes.json is the list of scene names).
void CollectFromFiles(const eng::Resources& assets, Uses& sprites, Uses& clips) {
    namespace fs = std::filesystem;
    for (const char* folder : {"Templates", "Scenes"}) {
        std::error_code ec;
        fs::path base = assets.root() / folder;
        // An error while walking, such as a missing folder, ends this folder's loop without
        // throwing, and the next folder is still tried.
        for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end;
             it.increment(ec)) {
            const fs::path& p = it->path();
            if (p.extension() != ".json" || p.filename() == "scenes.json") continue;
            std::string name = (fs::path(folder) / p.lexically_relative(base)).replace_extension();
            auto text = assets.LoadFile("", name, {".json"});
            if (!text) continue;
            std::string error;
            auto parsed = std::string(folder) == "Scenes"
                              ? eng::Template::ParseScene(*text, name, &error)
                              : eng::Template::Parse(*text, name, &error);
            if (!parsed) continue;  // an unreadable template is reported where it is loaded
            for (const eng::TemplateNode& root : parsed->roots())
                CollectFromNode(root, name, sprites, clips);
        }
    }
}

void CollectFromTables(const DataManager& t, Uses& sprites, Uses& clips) {
    for (const ::Icon& row : t.icon)
        if (std::string name = Tools::IconSprite(row); !name.empty())
            sprites.emplace(name, "Json/Icon");
    // Map rows name their music relative to Audio, so "town" becomes "Audio/town"; the sounds of
    // toil rows are used as written.
    for (const ::Map& row : t.map)
        if (!row.BGM.empty()) clips.emplace("Audio/" + row.BGM, "Json/Map");
    for (const ::Toil& row : t.toil)
        if (!row.Sound.empty()) clips.emplace(row.Sound, "Json/Toil");
    clips.emplace(Tools::kClickClip, "the interface's click");
}

}  // namespace

Problems CheckPicturesAndSounds(const DataManager& tables, const eng::Resources& assets) {
    Problems out;
    Uses sprites, clips;
    CollectFromTables(tables, sprites, clips);
    CollectFromFiles(assets, sprites, clips);
    eng::SpriteAtlas atlas;
    std::string error;
    // A load failure is one problem against the index; the checks go on, so missing clips are
    // still reported.
    if (!atlas.Load(assets, &error)) out.push_back({eng::SpriteAtlas::kIndex, error});
    for (const auto& [name, file] : sprites)
        if (!atlas.Find(name)) out.push_back({file, "sprite " + name + " has no picture"});
    // Either extension is enough.
    for (const auto& [name, file] : clips)
        if (!assets.Resolve("", name, {".ogg", ".wav"}))
            out.push_back({file, "clip " + name + " has no sound file"});
    return out;
}
