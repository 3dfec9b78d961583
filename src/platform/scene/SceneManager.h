#pragma once
// Scenes by name, from the registered list in assets/Scenes/scenes.json. A load is asynchronous
// with held activation: its progress climbs to 0.9 and waits there until activation is allowed;
// activation (at the end of a frame) clears every object not kept across loads and builds the
// new scene's tree.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Resources;
class Scene;
class Template;

class SceneLoad {
public:
    const std::string& sceneName() const { return name_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // The scene could not be read: the load ended without changing the scene.
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    int framesWaited = 0;
    std::shared_ptr<const Template> scene;
};

class SceneManager {
public:
    SceneManager(Scene& scene, Resources& resources);

    // Reads the registered list; scenes not on it cannot be loaded.
    void ReadRegistry();
    bool IsRegistered(std::string_view name) const;
    const std::vector<std::string>& registered() const { return registered_; }

    const std::string& activeSceneName() const { return active_; }
    // Now, synchronously. False when the scene is not registered or cannot be read.
    bool LoadScene(std::string_view name);
    // Starts a load; nullptr when the name is not registered or another load is running.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    bool loading() const { return pending_ != nullptr; }
    // Advances the running load; called once at the end of every frame.
    void Step();

    // Called after each activation with the new scene's name.
    std::function<void(const std::string&)> onSceneLoaded;

private:
    std::shared_ptr<const Template> ReadScene(std::string_view name);
    void Activate(const std::string& name, const Template& scene);

    Scene& scene_;
    Resources& resources_;
    std::vector<std::string> registered_;
    std::string active_;
    std::shared_ptr<SceneLoad> pending_;
};

}  // namespace eng
