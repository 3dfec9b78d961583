#pragma once
// A scene-object tree described as data (JSON): templates under assets/Templates/ and the scenes
// under assets/Scenes/ share the format:
//
//   { "name": "HintPanel", "tag": "Untagged", "layer": 5, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//     "scripts": [ { "type": "Text", "text": "Hello" } ],
//     "children": [ { "template": "Obj/Effects/Cloud", "name": "Cloud" } ] }
//
// "rotation" is Euler degrees. A script entry names its registered type in "type"; every other
// member sets the field of that name (see ENG_FIELDS). "template" inlines another template,
// with the members given here overriding its root's name, active flag and transform.
// "keepAcrossLoads": true on a root of a scene keeps that object living through later scene loads.

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Object;
class Resources;
class Scene;

struct TemplateScript {
    std::string type;
    std::string fieldsJson;  // the entry's members as JSON text, read into the script's fields
    bool enabled = true;
};

struct TemplateNode {
    std::string name = "Object";
    std::optional<std::string> nameOverride;
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<bool> active;
    bool keepAcrossLoads = false;
    std::optional<glm::vec3> position, rotation, scale;
    std::string templateRef;
    std::vector<TemplateScript> scripts;
    std::vector<TemplateNode> children;
};

class Template {
public:
    static std::shared_ptr<Template> Parse(const std::string& text, std::string path,
                                           std::string* error);
    // Parses a list of nodes (a scene's "objects").
    static std::shared_ptr<Template> ParseScene(const std::string& text, std::string path,
                                                std::string* error);

    const std::string& path() const { return path_; }
    const std::vector<TemplateNode>& roots() const { return roots_; }

    // Builds the tree (every object, script and field) and then puts it live under `parent`
    // (or as roots), so Awake sees the whole tree. Returns the first root made.
    Object* Instantiate(Scene& scene, Resources& resources, Object* parent = nullptr) const;
    std::vector<Object*> InstantiateAll(Scene& scene, Resources& resources,
                                        Object* parent = nullptr) const;

private:
    std::string path_;
    std::vector<TemplateNode> roots_;
};

}  // namespace eng
