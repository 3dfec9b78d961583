/*
 * Turns template and scene JSON into trees of TemplateNode, and those into live objects. ParseNode
 * reads the nodes recursively, for Parse as a single root and for ParseScene as a list. Build then
 * makes a detached object tree, fetching referenced templates from Resources, while ApplyScripts
 * creates, fills and attaches the components. Scene::Add receives a tree only when it is complete.
 * The optional members of a node remember whether the JSON gave a value, which lets a reference
 * override just what it mentions.
 */
#include "platform/scene/Template.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

namespace eng {
namespace {

constexpr int kMaxTemplateDepth = 16;  // templates naming each other in a loop stop here

// On failure out may be partly written, so the caller copies it to the node only after success.
bool ReadVec3(const rapidjson::Value& v, glm::vec3& out) {
    if (!v.IsArray() || v.Size() != 3) return false;
    for (unsigned i = 0; i < 3; ++i) {
        if (!v[i].IsNumber()) return false;
        out[int(i)] = float(v[i].GetDouble());
    }
    return true;
}

std::string ToJson(const rapidjson::Value& v) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    v.Accept(writer);
    return buffer.GetString();
}

// Fails on the first member of a wrong type, leaving the node half filled, and ignores members it
// does not know. where grows by child index: in "Scenes/Town", the first child of the second
// object is reported as "Scenes/Town/1/0".
bool ParseNode(const rapidjson::Value& v, TemplateNode& node, std::string& error,
               const std::string& where) {
    if (!v.IsObject()) {
        error = where + ": an object is expected";
        return false;
    }
    for (auto& m : v.GetObject()) {
        std::string key = m.name.GetString();
        const auto& val = m.value;
        bool ok = true;
        if (key == "name") {
            ok = val.IsString();
            // name serves a freshly made object, while nameOverride tells Build that the JSON gave
            // one. Without it, a reference keeps the name of the template's root.
            if (ok) node.name = val.GetString(), node.nameOverride = node.name;
        } else if (key == "tag") {
            ok = val.IsString();
            if (ok) node.tag = val.GetString();
        } else if (key == "layer") {
            ok = val.IsInt();
            if (ok) node.layer = val.GetInt();
        } else if (key == "active") {
            ok = val.IsBool();
            if (ok) node.active = val.GetBool();
        } else if (key == "keepAcrossLoads") {
            ok = val.IsBool();
            if (ok) node.keepAcrossLoads = val.GetBool();
        } else if (key == "position" || key == "rotation" || key == "scale") {
            glm::vec3 vec;
            ok = ReadVec3(val, vec);
            if (ok)
                (key == "position"   ? node.position
                 : key == "rotation" ? node.rotation
                                     : node.scale) = vec;
        } else if (key == "template") {
            ok = val.IsString();
            if (ok) node.templateRef = val.GetString();
        } else if (key == "scripts") {
            ok = val.IsArray();
            for (unsigned i = 0; ok && i < val.Size(); ++i) {
                const auto& s = val[i];
                ok = s.IsObject() && s.HasMember("type") && s["type"].IsString();
                if (!ok) break;
                TemplateScript script;
                script.type = s["type"].GetString();
                // An "enabled" that is not a boolean is passed over here and the script stays
                // enabled, unlike a wrong "type", which fails the whole parse.
                if (s.HasMember("enabled") && s["enabled"].IsBool())
                    script.enabled = s["enabled"].GetBool();
                // Kept as text because the fields can be read only once Build has created a
                // component of this type.
                script.fieldsJson = ToJson(s);
                node.scripts.push_back(std::move(script));
            }
        } else if (key == "children") {
            ok = val.IsArray();
            for (unsigned i = 0; ok && i < val.Size(); ++i) {
                TemplateNode child;
                if (!ParseNode(val[i], child, error, where + "/" + std::to_string(i))) return false;
                node.children.push_back(std::move(child));
            }
        }
        if (!ok) {
            if (error.empty()) error = where + ": member \"" + key + "\" has the wrong type";
            return false;
        }
    }
    return true;
}

// Problems here are logged and do not stop the build: an unknown type is skipped, and a component
// whose fields fail to read is still attached.
void ApplyScripts(const TemplateNode& node, Object& object, const std::string& path) {
    for (auto& s : node.scripts) {
        auto component = Registry::Create(s.type);
        if (!component) {
            Log::Debug("Template " + path + ": no script type named " + s.type);
            continue;
        }
        // The component travels as void*, so the cast in the callback must name the same type the
        // pointer had when it went in.
        json::Result r =
            json::ReadRecord(s.fieldsJson, RecordRef{component.get(), [](void* c, FieldVisitor& v) {
                                                         static_cast<Component*>(c)->VisitFields(v);
                                                     }});
        if (!r) Log::Debug("Template " + path + ": " + s.type + ": " + r.error);
        // Switched off before attaching, so the script does not wake when the tree goes live.
        if (!s.enabled) component->SetEnabled(false);
        object.Attach(std::move(component));
    }
}

// depth counts template references, not levels of children, so plain nesting is not limited by it.
// At the limit the reference is not followed and a plain object takes its place, which ends a loop
// of templates.
std::unique_ptr<Object> Build(const TemplateNode& node, Resources& resources,
                              const std::string& path, int depth) {
    std::unique_ptr<Object> object;
    if (!node.templateRef.empty() && depth < kMaxTemplateDepth) {
        auto inner = resources.LoadTemplate(node.templateRef);
        // Only the first root of the referenced template is used, and its own references are
        // resolved with its own path in the messages.
        if (inner && !inner->roots().empty())
            object = Build(inner->roots().front(), resources, inner->path(), depth + 1);
        else
            Log::Debug("Template " + path + ": no template named " + node.templateRef);
    }
    if (!object) {
        object = std::make_unique<Object>(node.name);
        object->SetTag(node.tag);
        object->SetLayer(node.layer);
    }
    if (node.nameOverride) object->SetName(*node.nameOverride);
    // Tag and layer have no optional, so on a reference their defaults count as not given: a root
    // with layer 5 keeps it when the referring node says 0 or nothing.
    if (node.templateRef.empty() || node.tag != "Untagged") object->SetTag(node.tag);
    if (node.templateRef.empty() || node.layer != 0) object->SetLayer(node.layer);
    if (node.active) object->SetActive(*node.active);
    if (node.position) object->SetLocalPosition(*node.position);
    if (node.rotation) object->SetLocalEulerAngles(*node.rotation);
    if (node.scale) object->SetLocalScale(*node.scale);
    // Scripts attach while the object is not yet live: they wake when the tree goes live.
    ApplyScripts(node, *object, path);
    // On a reference these children, like the scripts above, are added to what the inner template
    // already brought.
    for (auto& c : node.children) {
        object->AddChild(Build(c, resources, path, depth));
    }
    return object;
}

}  // namespace

std::shared_ptr<Template> Template::Parse(const std::string& text, std::string path,
                                          std::string* error) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    std::string err;
    if (doc.HasParseError()) err = "not valid JSON";
    auto t = std::make_shared<Template>();
    t->path_ = std::move(path);
    if (err.empty()) {
        TemplateNode node;
        if (ParseNode(doc, node, err, t->path_)) t->roots_.push_back(std::move(node));
    }
    // One error discards the whole template, so callers never see a partial tree. error may be
    // null when the reason is not wanted.
    if (!err.empty()) {
        if (error) *error = err;
        return nullptr;
    }
    return t;
}

std::shared_ptr<Template> Template::ParseScene(const std::string& text, std::string path,
                                               std::string* error) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    std::string err;
    auto t = std::make_shared<Template>();
    t->path_ = std::move(path);
    // The order matters: HasMember needs an object, and the [] lookup needs a member that exists.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("objects") ||
        !doc["objects"].IsArray()) {
        err = "a scene is an object with an \"objects\" list";
    } else {
        const auto& list = doc["objects"];
        // Stops at the first bad object, which then refuses the whole scene.
        for (unsigned i = 0; i < list.Size() && err.empty(); ++i) {
            TemplateNode node;
            if (ParseNode(list[i], node, err, t->path_ + "/" + std::to_string(i)))
                t->roots_.push_back(std::move(node));
        }
    }
    if (!err.empty()) {
        if (error) *error = err;
        return nullptr;
    }
    return t;
}

Object* Template::Instantiate(Scene& scene, Resources& resources, Object* parent) const {
    if (roots_.empty()) return nullptr;
    // Uses the first root alone; scenes, which have several, go through InstantiateAll.
    return scene.Add(Build(roots_.front(), resources, path_, 0), parent);
}

std::vector<Object*> Template::InstantiateAll(Scene& scene, Resources& resources,
                                              Object* parent) const {
    std::vector<Object*> made;
    for (auto& node : roots_) {
        // Each root joins the scene before the next is built, so scripts waking in an early root
        // cannot find objects of a later one.
        made.push_back(scene.Add(Build(node, resources, path_, 0), parent));
        // The flag counts only on roots placed without a parent; on child nodes it is parsed but
        // not consulted.
        if (node.keepAcrossLoads && !parent) scene.KeepAcrossLoads(made.back());
    }
    return made;
}

}  // namespace eng
