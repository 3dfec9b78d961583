#pragma once
// What the player hears of saving: nothing while it works, one notice when a save fails, and one
// when saving works again. A save file that was kept as it is at start-up (it could not be read)
// was already reported then, so its refused saves are not reported again.

#include <string>

#include "platform/device/Files.h"

class SaveNotices {
public:
    static constexpr const char* kSavedAgain = "Your game is being saved again.";

    // A new run begins: saving is taken to work.
    static void Reset(bool fileKept);
    static void Report(const eng::FileResult& written);
    static bool Failing() { return State().failing; }

    // "Your game could not be saved (No space left on device). ..." for a write's error.
    static std::string FailureText(const std::string& error);

private:
    struct Health {
        bool failing = false;
        bool fileKept = false;
    };
    static Health& State();
    static void Show(std::string text);
};
