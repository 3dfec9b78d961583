#include "app/CommandLine.h"

#include "app/ParseNumber.h"

const char* CommandLine::Usage() {
    return "usage: homestead [--headless] [--data-dir DIR] [--assets DIR] [--play FILE]\n"
           "                 [--save FILE] [--seconds S] [--seed N] [--clock ISO8601] [--dev]\n"
           "                 [--screenshot FILE]\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string* error) {
    CommandLine cl;
    cl.engine.assetsDir = HOMESTEAD_ASSETS_DIR;
    auto fail = [&](std::string message) -> std::optional<CommandLine> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--dev") {
            cl.engine.dev = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return fail("--data-dir needs a directory");
            cl.engine.dataDir = v;
        } else if (a == "--assets") {
            if (!value(v)) return fail("--assets needs a directory");
            cl.engine.assetsDir = v;
        } else if (a == "--play") {
            if (!value(cl.playFile)) return fail("--play needs a file");
        } else if (a == "--save") {
            if (!value(cl.saveFile)) return fail("--save needs a file");
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return fail("--screenshot needs a file");
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || s < 0)
                return fail("--seconds needs a number of seconds");
            cl.seconds = s;
        } else if (a == "--seed") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || s < 1 || s > 4294967295.0)
                return fail("--seed needs a number from 1 to 4294967295");
            cl.engine.seed = uint32_t(s);
        } else if (a == "--clock") {
            if (!value(v)) return fail("--clock needs an ISO 8601 date and time");
            auto t = eng::DateTime::Parse(v);
            if (!t) return fail("--clock: '" + v + "' is not an ISO 8601 date and time");
            cl.engine.clockStart = *t;
        } else {
            return fail("unknown argument '" + a + "'");
        }
    }
    return cl;
}
