/*
 * Owns one engine and the temporary folder for its data, and removes both when it goes out of
 * scope.
 */
#pragma once
// A fresh engine over an empty assets folder, for tests of the engine core.

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

struct TestEngine {
    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;

    explicit TestEngine(std::filesystem::path assets = {}) {
        dir = std::filesystem::temp_directory_path() /
              ("homestead-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(dir);
        eng::EngineOptions o;
        o.assetsDir = assets.empty() ? dir : assets;
        o.dataDir = dir / "data";
        o.seed = 7;
        engine = std::make_unique<eng::Engine>(o);
        eng::Log::Clear();
    }
    ~TestEngine() {
        // The engine goes before the folder it writes to. Passing an error code keeps a failed
        // removal from throwing out of the destructor.
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    eng::Scene& scene() { return engine->scene(); }
    eng::Engine* operator->() { return engine.get(); }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};
