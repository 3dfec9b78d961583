/*
 * Turns interrupt, terminate and hang-up into one flag that callers poll, since a signal handler
 * may do little beyond storing a sig_atomic_t.
 */
#include "platform/device/QuitSignal.h"

#include <csignal>
#include <initializer_list>

namespace eng {

namespace {

volatile std::sig_atomic_t raised = 0;

extern "C" void MarkQuit(int) {
    raised = 1;
}

}  // namespace

void QuitSignal::Install() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, MarkQuit);
}

bool QuitSignal::Raised() {
    return raised != 0;
}

void QuitSignal::Reset() {
    raised = 0;
}

}  // namespace eng
