/*
 * Collects callables under a mutex and runs them in batches from a frame-start system.
 */
#include "platform/services/MainThreadQueue.h"

#include "platform/core/Engine.h"
#include "platform/core/Guard.h"

namespace eng {

MainThreadQueue::MainThreadQueue(Engine& engine) : mainThread_(std::this_thread::get_id()) {
    engine.AddSystem(Phase::FrameStart, [this] { Drain(); });
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers only the swap, so running work can call Post without deadlocking on the
        // mutex.
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (auto& work : batch) Guarded("main-thread queue", work);
}

}  // namespace eng
