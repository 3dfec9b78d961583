// Checks the game's content: content_check [assets-dir]. Prints one line per problem and exits
// non-zero when there is any.

#include <cstdio>

#include "shell/ContentCheck.h"

int main(int argc, char** argv) {
    const char* assets = argc > 1 ? argv[1] : HOMESTEAD_ASSETS_DIR;
    std::vector<ContentCheck::Problem> problems = ContentCheck::CheckAll(assets);
    for (const auto& p : problems) std::printf("%s: %s\n", p.file.c_str(), p.reason.c_str());
    if (problems.empty()) std::printf("content of %s: all tables read\n", assets);
    return problems.empty() ? 0 : 1;
}
