#pragma once
// The toast's timer: on the toast object, switched on by each toast; hides the toast when its
// time is up.
//
// A toast replaces the one shown. A held toast (a text told late because there was no toast to
// show it in, such as a save file set aside at start-up) is the exception: it stays its whole
// time, further held toasts follow it in turn, and of the ordinary toasts asked for meanwhile the
// last one follows them.

#include <deque>
#include <optional>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

class NewsTips : public eng::Script {
    ENG_SCRIPT(NewsTips, eng::Script)
public:
    static constexpr float kSeconds = 1.5f;

    float BTC = kSeconds;  // seconds left
    ENG_FIELDS(BTC)

    // Shows `text` in `label` on the toast, or keeps it for later while a held toast is shown.
    void Tell(eng::Text* label, const std::string& text, bool held);
    void Update() override;

private:
    bool Holding() const { return holding_ && enabled() && gameObject()->activeSelf(); }
    void Show(const std::string& text, bool held);

    eng::Ref<eng::Text> label_;
    bool holding_ = false;
    std::deque<std::string> heldNext_;
    std::optional<std::string> ordinaryNext_;
};
