/*
 * Shows a text at once or queues it behind a held one; when time runs out, Update shows the
 * waiting held texts, then the last ordinary one, then hides the toast.
 */
#include "shell/NewsTips.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(NewsTips)

void NewsTips::Tell(eng::Text* label, const std::string& text, bool held) {
    // Replaced even when the text must wait, so queued texts appear in the newest label.
    label_ = label;
    if (Holding()) {
        if (held)
            heldNext_.push_back(text);
        else
            ordinaryNext_ = text;
        return;
    }
    Show(text, held);
}

void NewsTips::Show(const std::string& text, bool held) {
    if (label_) label_->text = text;
    holding_ = held;
    BTC = kSeconds;
    gameObject()->SetActive(true);
    // Needed besides SetActive because expiry switches off both script and object.
    SetEnabled(true);
}

void NewsTips::Update() {
    BTC -= eng::Time::deltaTime();
    if (BTC >= 0) return;
    if (!heldNext_.empty()) {
        std::string text = std::move(heldNext_.front());
        heldNext_.pop_front();
        return Show(text, true);
    }
    if (ordinaryNext_) return Show(*std::exchange(ordinaryNext_, std::nullopt), false);
    holding_ = false;
    SetEnabled(false);
    gameObject()->SetActive(false);
}
