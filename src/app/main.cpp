#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = CommandLine::Parse(args, &error);
    if (!cl) {
        std::cerr << "homestead: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (cl->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    // A window where there is a display, otherwise the headless runner. A window that fails to
    // open falls back to headless play, except for a screenshot, which only a window can take.
    if (WantsWindow(*cl)) {
        bool opened = false;
        int rc = RunWindow(*cl, std::cerr, &opened);
        if (opened || !cl->screenshot.empty()) return rc;
        std::cerr << "homestead: playing headless instead\n";
    }
    return RunHeadless(*cl, std::cout, std::cerr);
}
