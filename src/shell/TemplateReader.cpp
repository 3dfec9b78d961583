/*
 * Walks template and scene trees by child name, stepping from a node that inlines a template to
 * that template's root. Root and SceneRoots put what they load into held_ before handing out
 * pointers into it, and At reaches Root through Resolved, so one walk may load several templates.
 */
#include "shell/TemplateReader.h"

const eng::TemplateNode* TemplateReader::Root(const std::string& path) {
    auto made = assets_.LoadTemplate(path);
    // A template without roots counts as unreadable, since front() needs an element.
    if (!made || made->roots().empty()) return nullptr;
    held_.push_back(made);
    return &made->roots().front();
}

const eng::TemplateNode* TemplateReader::Resolved(const eng::TemplateNode& node) {
    return node.templateRef.empty() ? &node : Root(node.templateRef);
}

const eng::TemplateNode* TemplateReader::At(const eng::TemplateNode& node, std::string_view path) {
    const eng::TemplateNode* here = Resolved(node);
    while (here && !path.empty()) {
        const size_t cut = path.find('/');
        const std::string_view name = path.substr(0, cut);
        const eng::TemplateNode* next = nullptr;
        // The first child that matches wins, and an overriding name hides the child's own.
        for (const eng::TemplateNode& c : here->children)
            if (c.nameOverride.value_or(c.name) == name) {
                next = Resolved(c);
                break;
            }
        here = next;
        // For "a/b" the cut is 1: "a" is looked up now and "b" remains; with no slash left the
        // path becomes empty and the loop ends.
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    }
    return here;
}

const std::vector<eng::TemplateNode>& TemplateReader::SceneRoots(const std::string& name) {
    static const std::vector<eng::TemplateNode> kNone;
    auto text = assets_.LoadFile("Scenes", name, {".json"});
    std::string error;
    auto scene = text ? eng::Template::ParseScene(*text, "Scenes/" + name, &error) : nullptr;
    if (!scene) return kNone;
    held_.push_back(scene);
    return scene->roots();
}

const eng::TemplateScript* TemplateReader::FindScript(const eng::TemplateNode& node,
                                                      std::string_view type) {
    for (const eng::TemplateScript& s : node.scripts)
        if (s.type == type) return &s;
    return nullptr;
}
