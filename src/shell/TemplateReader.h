#pragma once
// Reads templates and scenes for the content checks: a node that inlines a template stands for
// that template's root, and everything read stays alive as long as the reader, so the nodes it
// hands out may be kept while reading on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"

class TemplateReader {
public:
    explicit TemplateReader(eng::Resources& assets) : assets_(assets) {}

    // The root of the template at `path`, or nullptr when it cannot be read.
    const eng::TemplateNode* Root(const std::string& path);
    // `node` itself, or the root of the template it inlines.
    const eng::TemplateNode* Resolved(const eng::TemplateNode& node);
    // The node at the child path `path` ("a/b/c") below `node`, or nullptr.
    const eng::TemplateNode* At(const eng::TemplateNode& node, std::string_view path);
    // The roots of the scene `name` ("Main"); none when it cannot be read.
    const std::vector<eng::TemplateNode>& SceneRoots(const std::string& name);

    static const eng::TemplateScript* FindScript(const eng::TemplateNode& node,
                                                 std::string_view type);

private:
    eng::Resources& assets_;
    std::vector<std::shared_ptr<const eng::Template>> held_;
};
