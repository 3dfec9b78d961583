/*
 * Carries out parsed play commands one after another against a running engine. Commands that act
 * find their object by path and send it pointer or keyboard input; commands that check compare the
 * object, the save or the collected log with what the line wants. A failed command is counted and
 * printed through Fail, and the script goes on, except after a failed save. The commands must come
 * from the play script parser, since the number of values in each and their ranges are not checked
 * again here.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>
#include <string_view>

#include "app/ParseNumber.h"
#include "app/SaveFixture.h"
#include "app/SaveQuery.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDriver.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

HeadlessRunner::HeadlessRunner(eng::Engine& engine, std::ostream& out)
    : engine_(engine), out_(out) {
    noticeListener_ = eng::Notice::Listen(
        [this](const eng::NoticeLine& n) { out_ << n.kind << ": " << n.text << "\n"; });
    // The line is only a view, so a copy is kept for later expect log commands. The lock pairs
    // with the one in LogHas, which reads the same list.
    logSink_ = eng::Log::AddSink([this](std::string_view line) {
        std::lock_guard lock(logMutex_);
        log_.emplace_back(line);
    });
}

HeadlessRunner::~HeadlessRunner() {
    // Both callbacks hold this runner's address, so they must be taken off before its members go.
    eng::Log::RemoveSink(logSink_);
    eng::Notice::Unlisten(noticeListener_);
}

int HeadlessRunner::Play(const std::vector<PlayCommand>& commands) {
    for (const auto& c : commands) {
        // Quit is looked at between commands, so the command that asks for it is the last to run
        // and the rest of the script is skipped without counting as failed.
        if (quit_ || engine_.device().QuitRequested()) break;
        Run(c);
        // Saves leave the flag alone, so several may stand at the head of a script; the first
        // command of another kind closes that window for good.
        if (c.kind != PlayCommand::Kind::Save) started_ = true;
    }
    return failures_;
}

void HeadlessRunner::Run(const PlayCommand& c) {
    using K = PlayCommand::Kind;
    switch (c.kind) {
        case K::Wait:
            engine_.RunSeconds(c.numbers[0]);
            break;
        case K::Frames:
            // The parser lets through only whole numbers from 0 to INT_MAX, so the cast loses
            // nothing.
            engine_.RunFrames(int(c.numbers[0]));
            break;
        case K::UntilText:
        case K::UntilActive:
            Until(c);
            break;
        case K::Tap:
            Tap(c);
            break;
        case K::Type:
            Type(c);
            break;
        case K::Touch:
            eng::PointerDriver::Touch(engine_, float(c.numbers[0]), float(c.numbers[1]));
            break;
        case K::Swipe:
            eng::PointerDriver::Swipe(engine_, float(c.numbers[0]), float(c.numbers[1]),
                                      float(c.numbers[2]), float(c.numbers[3]),
                                      float(c.numbers[4]));
            break;
        case K::Drag:
            Drag(c);
            break;
        case K::Clock:
            engine_.clock().Skip(c.numbers[0]);
            break;
        case K::Seed:
            eng::Random::Shared().Seed(uint32_t(c.numbers[0]));
            break;
        // The script reader puts an included file's commands in the place of the include line, so
        // there is nothing left to do here.
        case K::Include:
            break;
        case K::Save:
            Save(c);
            break;
        case K::ExpectText:
        case K::ExpectActive:
            Expect(c);
            break;
        case K::ExpectSave:
            ExpectSave(c);
            break;
        case K::ExpectLog:
        case K::ExpectNoLog:
            ExpectLog(c);
            break;
        case K::Print:
            Print(c);
            break;
        case K::Quit:
            quit_ = true;
            break;
    }
}

namespace {

// The child of `parent` that a path part names: "Row" the first child called Row, "Row[3]" the
// third (rows of a list share their template's name).
eng::Object* ChildByPart(const eng::Object& parent, std::string_view part) {
    // The count starts at 1 and drops with each child of the right name, the one that brings it to
    // 0 being returned. For Row[3] it goes 3, 2, 1, 0 and the third Row is taken.
    size_t nth = 1;
    if (size_t open = part.find('['); open != std::string_view::npos && part.back() == ']') {
        // Row[0] and Row[] both leave the count at 0; the first decrement then wraps round to a
        // huge value, so no child matches.
        nth = 0;
        for (char ch : part.substr(open + 1, part.size() - open - 2)) {
            if (ch < '0' || ch > '9') return nullptr;
            nth = nth * 10 + size_t(ch - '0');
        }
        part = part.substr(0, open);
    }
    for (const auto& child : parent.children())
        if (child->name() == part && --nth == 0) return child.get();
    return nullptr;
}

}  // namespace

// Only the part before the first slash names a root, and it takes no [n]. Inactive objects are
// found as well, so callers that need a live one test activeInHierarchy themselves.
eng::Object* HeadlessRunner::FindPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (auto& root : engine_.scene().roots()) {
        if (root->name() != rootName) continue;
        if (slash == std::string::npos) return root.get();
        eng::Object* at = root.get();
        std::string_view rest = std::string_view(path).substr(slash + 1);
        while (at && !rest.empty()) {
            const size_t next = rest.find('/');
            at = ChildByPart(*at, rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        // Several roots may share a name. When the rest of the path leads nowhere under one of
        // them, the search goes on with the next.
        if (at) return at;
    }
    return nullptr;
}

void HeadlessRunner::Tap(const PlayCommand& c) {
    eng::Object* o = FindPath(c.path);
    if (!o || !o->activeInHierarchy()) return Fail(c, "tap " + c.path + ": nothing there to tap");
    if (!eng::PointerDriver::TapObject(engine_, o))
        Fail(c, "tap " + c.path + ": it does not answer a tap");
}

void HeadlessRunner::Drag(const PlayCommand& c) {
    eng::Object* from = FindPath(c.path);
    // For a drag the line's value holds the path of the object to drop on, and its number the
    // seconds the movement takes.
    eng::Object* to = FindPath(c.value);
    if (!from || !from->activeInHierarchy())
        return Fail(c, "drag " + c.path + ": nothing there to drag");
    if (!to || !to->activeInHierarchy()) return Fail(c, "drag to " + c.value + ": nothing there");
    if (!eng::PointerDriver::DragObject(engine_, from, to, float(c.numbers[0])))
        Fail(c, "drag " + c.path + ": it is not on the screen, or covered");
}

void HeadlessRunner::Type(const PlayCommand& c) {
    eng::Object* o = FindPath(c.path);
    // The object must be active as well as present, as a tap on a hidden field would not focus it.
    auto* field = o && o->activeInHierarchy() ? o->GetComponent<eng::InputField>() : nullptr;
    if (!field) return Fail(c, "type " + c.path + ": no input field there");
    // As a player does it: a tap focuses the field, the keys arrive in the next frame, and the
    // edit ends when the focus leaves.
    eng::PointerDriver::TapObject(engine_, o);
    if (!field->isFocused()) return Fail(c, "type " + c.path + ": the field takes no typing");
    eng::Input::TypeText(c.value);
    engine_.RunFrames(1);
    eng::EventSystem::Of(engine_).Focus(nullptr);
}

void HeadlessRunner::Save(const PlayCommand& c) {
    // This message stands only if the game has already run: in that case Install is not called,
    // and otherwise a failing Install puts its own reason in its place.
    std::string error = "the saved game " + c.path + " comes after the game has run";
    if (!started_ && SaveFixture::Install(c.path, engine_.device().DataDir(), &error)) return;
    // Nothing after this line would mean what it says.
    Fail(c, "save: " + error);
    quit_ = true;
}

namespace {

// "PATH active true" or "PATH text 'VALUE'": what an expect or until line waits for.
std::string Wanted(const PlayCommand& c) {
    using K = PlayCommand::Kind;
    const bool active = c.kind == K::ExpectActive || c.kind == K::UntilActive;
    return c.path + (active ? " active " + c.value : " text '" + c.value + "'");
}

}  // namespace

std::optional<std::string> HeadlessRunner::Mismatch(const PlayCommand& c) const {
    using K = PlayCommand::Kind;
    eng::Object* o = FindPath(c.path);
    if (c.kind == K::ExpectActive || c.kind == K::UntilActive) {
        // A missing object counts as inactive, so "active false" holds for one that was destroyed
        // or never made, while "active true" reports it as missing.
        bool got = o && o->activeInHierarchy();
        if (got == (c.value == "true")) return std::nullopt;
        return std::string(o ? (got ? "it is active" : "it is inactive") : "it is missing");
    }
    // The text is compared whether or not its object is active; a script that cares about both
    // needs an active line too.
    auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
    if (!text) return std::string(o ? "no text there" : "it is missing");
    if (text->text == c.value) return std::nullopt;
    return "it shows '" + text->text + "'";
}

void HeadlessRunner::Expect(const PlayCommand& c) {
    if (auto found = Mismatch(c)) {
        Fail(c, "expect " + Wanted(c) + ": " + *found);
    }
}

void HeadlessRunner::Until(const PlayCommand& c) {
    // Frames one at a time until the condition holds, at most the seconds allowed.
    const double allowed = c.numbers[0];
    double waited = 0;
    auto found = Mismatch(c);
    // The small slack absorbs rounding in the summed frame times, which could otherwise end just
    // short of the limit and cost one frame more. With 0 seconds allowed the condition is checked
    // once and no frame runs.
    while (found && waited < allowed - 1e-9 && !engine_.device().QuitRequested()) {
        waited += engine_.FrameSeconds();
        engine_.RunFrames(1);
        found = Mismatch(c);
    }
    if (!found) return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", waited);
    Fail(c, "until " + Wanted(c) + ": after " + seconds + " s " + *found);
}

void HeadlessRunner::ExpectSave(const PlayCommand& c) {
    const SaveValue v = SaveQuery::FindInPlay(c.path);
    const std::string line = "expect save " + c.path + " " + c.op + " " + c.value + ": ";
    using VK = SaveValue::Kind;
    // For a missing value the text field carries the reason it was not found.
    if (v.kind == VK::Missing) return Fail(c, line + v.text);
    if (c.op == "count") {
        double want = 0;
        // The result can be ignored, since the parser has already made sure that a count is a
        // whole number.
        ParseNumber(c.value, want);
        if (v.kind != VK::List) return Fail(c, line + "it is " + v.Describe() + ", not a list");
        if (double(v.count) != want) Fail(c, line + "it holds " + std::to_string(v.count));
        return;
    }
    bool holds = false;
    if (v.kind == VK::Number) {
        double want = 0;
        if (!ParseNumber(c.value, want))
            return Fail(c, line + "it is the number " + v.Describe() + "; '" + c.value +
                               "' is not a number");
        const double got = v.number;
        // The parser admits six comparison operators only, so the last branch can stand for >=.
        // With a saved 80, ">= 100" gives false and the line fails, while "!= 100" holds.
        holds = c.op == "=="   ? got == want
                : c.op == "!=" ? got != want
                : c.op == "<"  ? got < want
                : c.op == "<=" ? got <= want
                : c.op == ">"  ? got > want
                               : got >= want;
    } else if (v.kind == VK::Text) {
        if (c.op != "==" && c.op != "!=")
            return Fail(c, line + "it is the text " + v.Describe() + "; texts compare by == or !=");
        // Equality of the texts must agree with the operator: for equal texts == gives true and !=
        // gives false, for different texts the other way round.
        holds = (v.text == c.value) == (c.op == "==");
    } else {
        // A list can only be counted, so comparing one with an operator ends here, as does a value
        // of a kind that is neither number nor text.
        return Fail(c, line + "it is " + v.Describe());
    }
    if (!holds) Fail(c, line + "it is " + v.Describe());
}

bool HeadlessRunner::LogHas(const std::string& text) {
    std::lock_guard lock(logMutex_);
    for (const std::string& line : log_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void HeadlessRunner::ExpectLog(const PlayCommand& c) {
    const bool want = c.kind == PlayCommand::Kind::ExpectLog;
    // One test serves both commands: the line passes when finding the text and wanting it are both
    // true or both false. The whole log since the runner began is searched, not just what the last
    // command added.
    if (LogHas(c.value) == want) return;
    Fail(c, std::string("expect ") + (want ? "log" : "nolog") + " \"" + c.value +
                "\": " + (want ? "no line of the debug log holds it" : "the debug log holds it"));
}

void HeadlessRunner::Print(const PlayCommand& c) {
    eng::Object* o = FindPath(c.path);
    if (!o) {
        out_ << "print: " << c.path << " is missing" << std::endl;
        return;
    }
    out_ << "print: " << c.path << (o->activeInHierarchy() ? " active" : " inactive");
    if (auto* text = o->GetComponent<eng::Text>()) out_ << " text '" << text->text << "'";
    // Printed lines are for whoever watches the run as it goes: each reaches them at once.
    out_ << std::endl;
}

void HeadlessRunner::Fail(const PlayCommand& c, const std::string& why) {
    // The count only grows, and RunHeadless turns anything above 0 into exit code 1.
    ++failures_;
    out_ << "FAILED (" << c.Where() << "): " << why << "\n";
}
