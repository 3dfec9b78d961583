/*
 * Loads scenes by name, either at once or over several end-of-frame steps, with one stepped load
 * pending at a time. Both ways read through ReadScene, which checks the registered list and parses
 * the file, and end in Activate, which swaps the objects. ReadRegistry has to run first, since an
 * empty list refuses every name. The SceneLoad is shared with the caller: Step writes progress and
 * outcome into it, and the caller can hold activation back through its flag.
 */
#include "platform/scene/SceneManager.h"

#include <rapidjson/document.h>
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace eng {
namespace {

constexpr float kHeldProgress = 0.9f;
constexpr int kLoadFrames = 3;  // a load takes a few frames, as a real one does

}  // namespace

SceneManager::SceneManager(Scene& scene, Resources& resources)
    : scene_(scene), resources_(resources) {}

void SceneManager::ReadRegistry() {
    // Cleared before reading, so a missing or malformed list leaves no scene loadable rather than
    // the old names.
    registered_.clear();
    auto text = resources_.LoadFile("Scenes", "scenes", {".json"});
    if (!text) return;
    rapidjson::Document doc;
    doc.Parse(text->c_str(), text->size());
    if (doc.HasParseError() || !doc.IsArray()) {
        Log::Debug("Scenes/scenes.json is not a list of scene names");
        return;
    }
    for (auto& v : doc.GetArray())
        if (v.IsString()) registered_.emplace_back(v.GetString());
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return std::find(registered_.begin(), registered_.end(), name) != registered_.end();
}

std::shared_ptr<const Template> SceneManager::ReadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Debug("Scene '" + std::string(name) + "' is not a registered scene");
        return nullptr;
    }
    auto text = resources_.LoadFile("Scenes", name, {".json"});
    if (!text) {
        Log::Debug("Scene '" + std::string(name) + "' has no file");
        return nullptr;
    }
    std::string error;
    auto parsed = Template::ParseScene(*text, "Scenes/" + std::string(name), &error);
    if (!parsed) Log::Debug("Scene '" + std::string(name) + "' cannot be read: " + error);
    return parsed;
}

bool SceneManager::LoadScene(std::string_view name) {
    // Parsing is finished before Activate clears anything, so a scene that fails to read leaves
    // the current one standing.
    auto parsed = ReadScene(name);
    if (!parsed) return false;
    Activate(std::string(name), *parsed);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    if (pending_) {
        Log::Debug("Scene '" + std::string(name) + "' not loaded: another load is running");
        return nullptr;
    }
    if (!IsRegistered(name)) {
        Log::Debug("Scene '" + std::string(name) + "' is not a registered scene");
        return nullptr;
    }
    pending_ = std::make_shared<SceneLoad>();
    pending_->name_ = std::string(name);
    return pending_;
}

void SceneManager::Step() {
    if (!pending_) return;
    auto load = pending_;
    if (load->progress_ < kHeldProgress) {
        // The file is read on the first step, so a bad file shows up as a failed load here and not
        // as nullptr from LoadSceneAsync.
        if (++load->framesWaited == 1) load->scene = ReadScene(load->name_);
        if (!load->scene) {
            // Nothing to show: the load ends without changing the scene.
            load->done_ = load->failed_ = true;
            pending_.reset();
            return;
        }
        // The first steps give about 0.3, then 0.6, and the cap stops progress at the held value.
        // This branch returns, so activation waits for a later call.
        load->progress_ = std::min(kHeldProgress, kHeldProgress * load->framesWaited / kLoadFrames);
        return;
    }
    if (!load->allowSceneActivation) return;
    // Released before activating, so that code run by the activation can already start the next
    // load; the local pointer keeps this one alive.
    pending_.reset();
    Activate(load->name_, *load->scene);
    load->progress_ = 1.0f;
    load->done_ = true;
}

void SceneManager::Activate(const std::string& name, const Template& scene) {
    scene_.ClearForLoad();
    // Set before the objects are built, so scripts waking in the new scene already read its name.
    active_ = name;
    scene.InstantiateAll(scene_, resources_);
    Notice::Post("scene", name);
    if (onSceneLoaded) onSceneLoaded(name);
}

}  // namespace eng
