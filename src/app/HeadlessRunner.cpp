#include "app/HeadlessRunner.h"

#include "platform/core/Notice.h"
#include "platform/device/Device.h"
#include "platform/input/PointerDriver.h"
#include "platform/ui/Text.h"

HeadlessRunner::HeadlessRunner(eng::Engine& engine, std::ostream& out)
    : engine_(engine), out_(out) {
    noticeListener_ = eng::Notice::Listen(
        [this](const eng::NoticeLine& n) { out_ << n.kind << ": " << n.text << "\n"; });
}

HeadlessRunner::~HeadlessRunner() {
    eng::Notice::Unlisten(noticeListener_);
}

int HeadlessRunner::Play(const std::vector<PlayCommand>& commands) {
    for (const auto& c : commands) {
        if (quit_ || engine_.device().QuitRequested()) break;
        Run(c);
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
            engine_.RunFrames(int(c.numbers[0]));
            break;
        case K::Tap:
            Tap(c);
            break;
        case K::Touch:
            eng::PointerDriver::Touch(engine_, float(c.numbers[0]), float(c.numbers[1]));
            break;
        case K::Swipe:
            eng::PointerDriver::Swipe(engine_, float(c.numbers[0]), float(c.numbers[1]),
                                      float(c.numbers[2]), float(c.numbers[3]),
                                      float(c.numbers[4]));
            break;
        case K::Clock:
            engine_.clock().Skip(c.numbers[0]);
            break;
        case K::ExpectText:
        case K::ExpectActive:
            Expect(c);
            break;
        case K::Print:
            Print(c);
            break;
        case K::Quit:
            quit_ = true;
            break;
    }
}

eng::Object* HeadlessRunner::FindPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (auto& root : engine_.scene().roots()) {
        if (root->name() != rootName) continue;
        if (slash == std::string::npos) return root.get();
        if (auto* o = root->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

void HeadlessRunner::Tap(const PlayCommand& c) {
    eng::Object* o = FindPath(c.path);
    if (!o || !o->activeInHierarchy()) return Fail(c, "tap " + c.path + ": nothing there to tap");
    if (!eng::PointerDriver::TapObject(engine_, o))
        Fail(c, "tap " + c.path + ": it does not answer a tap");
}

void HeadlessRunner::Expect(const PlayCommand& c) {
    eng::Object* o = FindPath(c.path);
    if (c.kind == PlayCommand::Kind::ExpectActive) {
        bool want = c.value == "true";
        bool got = o && o->activeInHierarchy();
        if (got != want)
            Fail(c, "expect " + c.path + " active " + c.value + ": it is " +
                        (o ? (got ? "active" : "inactive") : "missing"));
        return;
    }
    auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
    if (!text) return Fail(c, "expect " + c.path + " text: no text there");
    if (text->text != c.value)
        Fail(c, "expect " + c.path + " text '" + c.value + "': it shows '" + text->text + "'");
}

void HeadlessRunner::Print(const PlayCommand& c) {
    eng::Object* o = FindPath(c.path);
    if (!o) {
        out_ << "print: " << c.path << " is missing\n";
        return;
    }
    out_ << "print: " << c.path << (o->activeInHierarchy() ? " active" : " inactive");
    if (auto* text = o->GetComponent<eng::Text>()) out_ << " text '" << text->text << "'";
    out_ << "\n";
}

void HeadlessRunner::Fail(const PlayCommand& c, const std::string& why) {
    ++failures_;
    out_ << "FAILED (line " << c.line << "): " << why << "\n";
}
