#pragma once
// Work handed to the main thread: any thread may post, and the engine runs what was posted at
// the start of the next frame, just after that frame's input, in posting order, each inside the
// callback boundary. Service clients whose callbacks may come from their own threads deliver them
// through this queue, so game code only ever runs on the main thread.

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class Engine;

class MainThreadQueue {
public:
    // Made on the main thread by Engine::Service; drains at every frame start, after input.
    explicit MainThreadQueue(Engine& engine);

    // Safe from any thread.
    void Post(std::function<void()> work);
    // Runs everything posted so far; work posted while draining waits for the next drain.
    void Drain();
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::thread::id mainThread_;
};

}  // namespace eng
