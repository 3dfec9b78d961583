#pragma once
// Plays the game without a window: frames at the target rate in simulated time, as fast as the
// machine goes, driven by a play script. Prints what a player would notice and every failed
// expectation; the exit code says whether all expectations held.

#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "platform/core/Engine.h"

class HeadlessRunner {
public:
    HeadlessRunner(eng::Engine& engine, std::ostream& out);
    ~HeadlessRunner();

    // Runs the commands; returns the number of failed expectations (and taps that found nothing).
    int Play(const std::vector<PlayCommand>& commands);
    int failures() const { return failures_; }

private:
    void Run(const PlayCommand& c);
    void Tap(const PlayCommand& c);
    void Drag(const PlayCommand& c);
    void Save(const PlayCommand& c);
    void Until(const PlayCommand& c);
    void Type(const PlayCommand& c);
    void Expect(const PlayCommand& c);
    void ExpectSave(const PlayCommand& c);
    void ExpectLog(const PlayCommand& c);
    // What the object at the line's path shows when it is not what the line wants; nullopt
    // when it is.
    std::optional<std::string> Mismatch(const PlayCommand& c) const;
    bool LogHas(const std::string& text);
    void Print(const PlayCommand& c);
    void Fail(const PlayCommand& c, const std::string& why);
    // Objects by path from a root, active or not.
    eng::Object* FindPath(const std::string& path) const;

    eng::Engine& engine_;
    std::ostream& out_;
    int failures_ = 0;
    bool quit_ = false;
    bool started_ = false;  // a command has run the game (a saved game is too late then)
    int noticeListener_ = 0;
    int logSink_ = 0;
    std::mutex logMutex_;
    std::vector<std::string> log_;  // the debug log since the runner began
};
