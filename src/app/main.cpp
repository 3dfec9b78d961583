#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"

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
    // The window comes with its own backend; until then every run is headless.
    return RunHeadless(*cl, std::cout, std::cerr);
}
