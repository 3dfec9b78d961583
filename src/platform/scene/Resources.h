#pragma once
// Resources by path, confined to the assets root: "Json/Item" is a text asset
// (assets/Json/Item.json), "MainPanel" or "Obj/Npc/Guest" a template (assets/Templates/...json),
// "Animator/Door" a controller, "Audio/Main" a clip. ".." and absolute paths are refused.
// A missing resource is none (empty optional / nullptr), never a crash.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Template;

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The file for `path` + one of the extensions under `folder`, if it exists inside the root.
    std::optional<std::filesystem::path> Resolve(
        std::string_view folder, std::string_view path,
        std::initializer_list<std::string_view> exts) const;
    // A text asset ("Json/Item").
    std::optional<std::string> LoadText(std::string_view path) const;
    // A template, parsed once and cached ("MainPanel", "Obj/Npc/Guest").
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    // Any file under the root by relative path and extension list (controllers, clips, sprites).
    std::optional<std::string> LoadFile(std::string_view folder, std::string_view path,
                                        std::initializer_list<std::string_view> exts) const;

    static bool IsSafeRelative(std::string_view path);

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
};

}  // namespace eng
