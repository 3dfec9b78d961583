/*
 * Turns resource names into files under the root and reads them whole. Both loaders go through
 * LoadFile and so through Resolve, which checks the name before it touches the disk; templates are
 * then parsed and kept by path.
 */
#include "platform/scene/Resources.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace eng {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

// Judges the spelling alone, without looking at the disk. Whole parts are compared, so "a/../b" is
// refused while "a..b" passes.
bool Resources::IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return false;
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute() || p.has_root_name()) return false;
    for (auto& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(
    std::string_view folder, std::string_view path,
    std::initializer_list<std::string_view> exts) const {
    if (!IsSafeRelative(path)) return std::nullopt;
    std::filesystem::path base = folder.empty() ? root_ : root_ / std::string(folder);
    // Extensions are tried in the order given, so for LoadText a .json file wins over a .txt of
    // the same name.
    for (auto ext : exts) {
        // The extension is appended, not substituted, so a dot in the name survives: "Door.v2"
        // becomes "Door.v2.json".
        std::filesystem::path candidate = base / (std::string(path) + std::string(ext));
        // With an error code the file test reports failure as false instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadFile(std::string_view folder, std::string_view path,
                                               std::initializer_list<std::string_view> exts) const {
    auto file = Resolve(folder, path, exts);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    return LoadFile("", path, {".json", ".txt"});
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    auto it = templates_.find(path);
    if (it != templates_.end()) return it->second;
    std::shared_ptr<const Template> parsed;
    if (auto text = LoadFile("Templates", path, {".json"})) {
        std::string error;
        parsed = Template::Parse(*text, std::string(path), &error);
        if (!parsed) Log::Debug("Template " + std::string(path) + " cannot be read: " + error);
    }
    // Missing templates are remembered too: asking again is as cheap as the first time.
    templates_.emplace(std::string(path), parsed);
    return parsed;
}

}  // namespace eng
