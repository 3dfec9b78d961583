#pragma once
// The signals by which the system or the player asks the process to end (interrupt, terminate,
// hang-up). Once installed, such a signal only marks the request; the frame loops end as they do
// for the window's close, and the game saves on its way out.

namespace eng {

class QuitSignal {
public:
    static void Install();
    static bool Raised();
    // Forgets a signal that was marked (for tests that raise one).
    static void Reset();
};

}  // namespace eng
