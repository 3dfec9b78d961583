#pragma once
// Routines: C++20 coroutines started on a script. They run to their first wait at once, are
// resumed by the scene at the end of the frame when their wait is over, and end with their script
// (or when its object is switched off).
//
//   eng::Routine Fade() {
//       for (int i = 0; i < 10; ++i) co_await eng::NextFrame();
//       co_await eng::WaitSeconds(2.0f);
//       co_await eng::WaitUntil([this] { return ready; });
//   }
//   StartRoutine(Fade());

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds, Until };
        Wait wait = Wait::None;
        double resumeAt = 0;  // game time, for Seconds
        float seconds = 0;    // requested, turned into resumeAt when the scene takes it
        bool secondsPending = false;
        std::function<bool()> until;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

private:
    Handle handle_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Seconds;
        p.seconds = seconds;
        p.secondsPending = true;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = Routine::promise_type::Wait::Until;
        h.promise().until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace eng
