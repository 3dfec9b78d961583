/*
 * Turns the argument list into one CommandLine in a single pass: options without a value set a
 * flag, the others pull the following argument through TakeNonEmpty, which moves the loop's index
 * along. Values are checked before they are stored, and the first bad argument ends the pass with
 * a message and no result. The list must not hold the program's own name, since an unrecognised
 * argument is an error.
 */
#include "app/CommandLine.h"

#include <cmath>

#include "app/ParseNumber.h"

namespace {

// The longest run the command line may ask for, in game seconds (eleven days and more).
constexpr double kMaxSeconds = 1e6;

// A value that must name something: an empty one would quietly mean "the default".
bool TakeNonEmpty(const std::vector<std::string>& args, size_t& i, std::string& out) {
    if (i + 1 >= args.size() || args[i + 1].empty()) return false;
    // Stepping the index here keeps the loop in Parse from reading the value as an option: with
    // --seed at 0 and 7 at 1, the index becomes 1 and the loop goes on at 2.
    out = args[++i];
    return true;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: homestead [--headless] [--data-dir DIR] [--assets DIR] [--play FILE]\n"
           "                 [--save FILE] [--seconds S] [--seed N] [--clock ISO8601] [--dev]\n"
           "                 [--screenshot FILE]\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string* error) {
    CommandLine cl;
    cl.engine.assetsDir = HOMESTEAD_ASSETS_DIR;
    // The caller may pass a null error, and then learns only that parsing failed.
    auto fail = [&](std::string message) -> std::optional<CommandLine> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) { return TakeNonEmpty(args, i, out); };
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
            // Written so that NaN fails too.
            if (!value(v) || !ParseNumber(v, s) || !(s >= 0 && s <= kMaxSeconds))
                return fail("--seconds needs a number of seconds from 0 to 1000000");
            // Leaving the option out is not the same as giving 0: RunHeadless picks a length of
            // its own when this stays unset.
            cl.seconds = s;
        } else if (a == "--seed") {
            double s = 0;
            // The range is tested before the cast to uint32_t, because converting a double outside
            // it is undefined. 1e3 is taken as 1000, 1.5 fails the floor test and 0 fails the
            // range.
            if (!value(v) || !ParseNumber(v, s) || !(s >= 1 && s <= 4294967295.0) ||
                s != std::floor(s))
                return fail("--seed needs a whole number from 1 to 4294967295");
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
