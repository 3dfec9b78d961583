/*
 * Turns play script text into a flat list of commands. ScriptReader goes through a file line by
 * line, ParseLine makes each line a command with its numbers already checked for range, and an
 * include is replaced on the spot by the commands of the file it names. The finished list then
 * passes SavesFirst, which refuses a save that follows another command. The first error anywhere
 * ends the reading, with a message naming file and line, so the runner never starts on half a
 * script.
 */
#include "app/PlayScript.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "app/ParseNumber.h"
#include "platform/device/Files.h"

namespace fs = std::filesystem;

namespace {

// The time an until line waits when it names none.
constexpr double kDefaultUntilSeconds = 60;
// Screen points and clock moves: any finite number a float holds comfortably.
constexpr double kMaxCoordinate = 1e7;
constexpr double kMaxClockSkip = 1e10;  // about three centuries
constexpr uint32_t kMaxSeed = UINT32_MAX;

// Takes what is left after the words already read, without blanks at either end but with inner
// ones kept. It gives an empty string when nothing is left, which the callers use as their test
// for a missing value.
std::string RestOfLine(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t start = rest.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    size_t end = rest.find_last_not_of(" \t");
    return rest.substr(start, end - start + 1);
}

bool InRange(double v, double low, double high) {
    // ParseNumber accepts the words inf and nan, so finiteness is tested first.
    return std::isfinite(v) && v >= low && v <= high;
}

// Reads `count` numbers from `low` to `high`; false if any is missing, not a number or outside.
bool Numbers(std::istringstream& in, size_t count, std::vector<double>& out, double low,
             double high) {
    for (size_t i = 0; i < count; ++i) {
        std::string word;
        double v = 0;
        // Good numbers are added behind those already in the list, so two calls can fill one
        // command with different ranges, as swipe does. On failure the list may hold some of them,
        // and the caller drops the command.
        if (!(in >> word) || !ParseNumber(word, v) || !InRange(v, low, high)) return false;
        out.push_back(v);
    }
    return true;
}

std::string Unquoted(const std::string& text) {
    // At least two characters are needed, or a single quote mark would count as both the opening
    // and the closing one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// The VALUE [S] of an until line: a quoted value, or words of which a last number (after at
// least one other word) is the time allowed.
bool SplitUntilValue(const std::string& rest, std::string& value, double& seconds) {
    // The default is set first and stays unless a tail is found and read.
    seconds = kDefaultUntilSeconds;
    std::string tail;
    if (!rest.empty() && rest.front() == '"') {
        // The value ends at the next quote mark, so it cannot contain one. Quoting is the way to
        // wait for text that ends in a number: "Level 5" in quotes keeps the 5, where the bare
        // words would give Level and 5 seconds.
        size_t close = rest.find('"', 1);
        if (close == std::string::npos) return false;
        value = rest.substr(1, close - 1);
        tail = rest.substr(close + 1);
        size_t start = tail.find_first_not_of(" \t");
        tail = start == std::string::npos ? std::string{} : tail.substr(start);
    } else {
        size_t space = rest.find_last_of(" \t");
        double v = 0;
        // The last word counts as the time only if it is a number and something stands before it.
        // "Score 10 5" gives the value "Score 10" and 5 seconds; "10" alone has no blank, so it is
        // the value and the default time applies.
        if (space != std::string::npos && ParseNumber(rest.substr(space + 1), v)) {
            // Searching back from the blank drops a whole run of blanks between value and time.
            value = rest.substr(0, rest.find_last_not_of(" \t", space) + 1);
            tail = rest.substr(space + 1);
        } else {
            value = rest;
        }
    }
    if (tail.empty()) return true;
    // Text after a closing quote must be a number in range, so stray words there fail the line.
    return ParseNumber(tail, seconds) && InRange(seconds, 0, kMaxPlaySeconds);
}

bool ParseUntil(std::istringstream& in, PlayCommand& c, std::string& why) {
    using K = PlayCommand::Kind;
    std::string what;
    in >> c.path >> what;
    std::string rest = RestOfLine(in);
    double seconds = kDefaultUntilSeconds;
    if (what == "text" && !rest.empty() && SplitUntilValue(rest, c.value, seconds)) {
        c.kind = K::UntilText;
    } else if (what == "active") {
        std::istringstream words(rest);
        std::string tail;
        words >> c.value;
        c.kind = K::UntilActive;
        bool good = c.value == "true" || c.value == "false";
        // The time is optional, but once a word follows it must be a valid number and the last
        // word: "true 5" passes, "true 5 x" does not.
        if (good && (words >> tail))
            good = ParseNumber(tail, seconds) && InRange(seconds, 0, kMaxPlaySeconds) &&
                   !(words >> tail);
        if (!good) return why = "until needs PATH active true|false [S]", false;
    } else {
        return why = "until needs PATH text VALUE [S] or PATH active true|false [S] (S from 0 to " +
                     std::to_string(int64_t(kMaxPlaySeconds)) + ")",
               false;
    }
    // The time is stored even when it is the default, because the runner reads numbers[0] for each
    // until line.
    c.numbers.push_back(seconds);
    return true;
}

bool IsComparison(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

bool ParseExpect(std::istringstream& in, PlayCommand& c, std::string& why) {
    using K = PlayCommand::Kind;
    std::string what;
    in >> c.path;
    // The words save, log and nolog stand where an object path would, so they are tested before
    // the line is read as one. Only the exact word counts; a longer path that begins with it is
    // still an object's.
    if (c.path == "save") {
        c.kind = K::ExpectSave;
        in >> c.path >> c.op;
        c.value = Unquoted(RestOfLine(in));
        double n = 0;
        bool good = !c.path.empty() && !c.value.empty();
        // A count is checked to be a whole number here, which lets the runner skip that check. For
        // the other operators the value may be text, as the kind of the saved value is known only
        // when the line is played.
        if (c.op == "count")
            good = good && ParseNumber(c.value, n) && InRange(n, 0, INT_MAX) && n == std::floor(n);
        else
            good = good && IsComparison(c.op);
        if (!good)
            return why = "expect save needs PATH OP VALUE (OP: == != < <= > >=) or PATH count N",
                   false;
        return true;
    }
    if (c.path == "log" || c.path == "nolog") {
        c.kind = c.path == "log" ? K::ExpectLog : K::ExpectNoLog;
        c.value = Unquoted(RestOfLine(in));
        if (c.value.empty()) return why = "expect " + c.path + " needs \"TEXT\"", false;
        // The path held the word log or nolog, and these commands look at no object.
        c.path.clear();
        return true;
    }
    in >> what;
    c.value = RestOfLine(in);
    if (what == "text") {
        c.kind = K::ExpectText;
    } else if (what == "active" && (c.value == "true" || c.value == "false")) {
        c.kind = K::ExpectActive;
    } else {
        return why = "expect needs PATH text VALUE or PATH active true|false", false;
    }
    return true;
}

bool ParseCount(std::istringstream& in, PlayCommand& c, std::string& why) {
    // The upper limit is INT_MAX because the runner casts the number to int.
    if (!Numbers(in, 1, c.numbers, 0, INT_MAX) || c.numbers[0] != std::floor(c.numbers[0]))
        return why = "frames needs a whole number from 0 to " + std::to_string(INT_MAX), false;
    return true;
}

// Gives nullopt with the reason in why for a line that cannot be read. The returns use the comma
// operator: the reason is assigned first, and the value after the comma is what is returned.
std::optional<PlayCommand> ParseLine(const std::string& line, std::string& why) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    PlayCommand c{};
    using K = PlayCommand::Kind;
    if (verb == "wait") {
        c.kind = K::Wait;
        if (!Numbers(in, 1, c.numbers, 0, kMaxPlaySeconds))
            return why = "wait needs a number of seconds from 0 to " +
                         std::to_string(int64_t(kMaxPlaySeconds)),
                   std::nullopt;
    } else if (verb == "frames") {
        c.kind = K::Frames;
        if (!ParseCount(in, c, why)) return std::nullopt;
    } else if (verb == "until") {
        if (!ParseUntil(in, c, why)) return std::nullopt;
    } else if (verb == "tap" || verb == "print") {
        c.kind = verb == "tap" ? K::Tap : K::Print;
        // The path takes the rest of the line, so object names with blanks work for tap and print.
        // The commands that need more after the path read it as one word, and it must have no
        // blanks there.
        c.path = RestOfLine(in);
        if (c.path.empty()) return why = verb + " needs an object path", std::nullopt;
    } else if (verb == "include" || verb == "save") {
        c.kind = verb == "include" ? K::Include : K::Save;
        c.path = Unquoted(RestOfLine(in));
        if (c.path.empty()) return why = verb + " needs a file", std::nullopt;
    } else if (verb == "type") {
        c.kind = K::Type;
        in >> c.path;
        c.value = RestOfLine(in);
        if (c.path.empty()) return why = "type needs PATH TEXT", std::nullopt;
    } else if (verb == "touch") {
        c.kind = K::Touch;
        if (!Numbers(in, 2, c.numbers, -kMaxCoordinate, kMaxCoordinate))
            return why = "touch needs X Y", std::nullopt;
    } else if (verb == "swipe") {
        c.kind = K::Swipe;
        // Two calls, as coordinates may be negative and the duration may not. The runner relies on
        // the order: the start point in numbers 0 and 1, the end point in 2 and 3, the seconds in
        // 4.
        if (!Numbers(in, 4, c.numbers, -kMaxCoordinate, kMaxCoordinate) ||
            !Numbers(in, 1, c.numbers, 0, kMaxPlaySeconds))
            return why = "swipe needs X1 Y1 X2 Y2 S", std::nullopt;
    } else if (verb == "drag") {
        c.kind = K::Drag;
        in >> c.path >> c.value;
        if (c.value.empty() || !Numbers(in, 1, c.numbers, 0, kMaxPlaySeconds))
            return why = "drag needs FROM TO S", std::nullopt;
    } else if (verb == "clock") {
        c.kind = K::Clock;
        std::string amount;
        double v = 0;
        // The plus sign is checked and cut off by hand because from_chars does not accept one.
        // "+90" gives 90; "90" lacks the sign, and "+-90" is stopped by the lower limit of 0.
        if (!(in >> amount) || amount.size() < 2 || amount[0] != '+' ||
            !ParseNumber(amount.substr(1), v) || !InRange(v, 0, kMaxClockSkip))
            return why = "clock needs +S", std::nullopt;
        c.numbers.push_back(v);
    } else if (verb == "seed") {
        c.kind = K::Seed;
        // Zero is refused, as it is for --seed, and the upper limit keeps the runner's cast to
        // uint32_t in range.
        if (!Numbers(in, 1, c.numbers, 1, kMaxSeed) || c.numbers[0] != std::floor(c.numbers[0]))
            return why = "seed needs a whole number from 1 to " + std::to_string(kMaxSeed),
                   std::nullopt;
    } else if (verb == "expect") {
        if (!ParseExpect(in, c, why)) return std::nullopt;
    } else if (verb == "quit") {
        c.kind = K::Quit;
    } else {
        return why = "unknown command '" + verb + "'", std::nullopt;
    }
    return c;
}

// A play script is a few hundred lines; anything far larger is not one.
constexpr size_t kMaxScriptBytes = size_t(16) << 20;

// A script parsed from plain text may have no file name, and then the line number stands alone.
std::string Named(const fs::path& file, int line) {
    std::string where = "line " + std::to_string(line);
    return file.empty() ? where : file.string() + ": " + where;
}

// Read and Include call each other through Parse, going one level deeper for each nested include,
// and share the stack of files being read.
class ScriptReader {
public:
    std::optional<std::vector<PlayCommand>> Parse(std::string_view text, const fs::path& file,
                                                  std::string* error);
    std::optional<std::vector<PlayCommand>> Read(const fs::path& file, std::string* error);

private:
    bool Include(const PlayCommand& at, const fs::path& file, std::vector<PlayCommand>& out,
                 std::string* error);
    // Held in canonical form, so that one file reached by two spellings of its path is still
    // recognised.
    std::vector<fs::path> open_;  // the files being read, outermost first
};

std::optional<std::vector<PlayCommand>> ScriptReader::Read(const fs::path& file,
                                                           std::string* error) {
    const eng::ReadResult read = eng::ReadRegularFile(file, kMaxScriptBytes);
    if (!read.IsRead()) {
        if (error)
            *error = "cannot read the play file " + file.string() + ": " +
                     (read.Exists() ? read.error : "No such file or directory");
        return std::nullopt;
    }
    std::error_code ec;
    // The file stays on the stack only while it is parsed. Including the same file twice in a row
    // is therefore allowed, and only a file that is still being read counts as a loop.
    open_.push_back(fs::weakly_canonical(file, ec));
    auto commands = Parse(read.bytes, file, error);
    open_.pop_back();
    return commands;
}

bool ScriptReader::Include(const PlayCommand& at, const fs::path& file,
                           std::vector<PlayCommand>& out, std::string* error) {
    // The path is taken relative to the script that holds the include line, not to the working
    // directory or the outermost script.
    fs::path target = (file.parent_path() / at.path).lexically_normal();
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(target, ec);
    // If a includes b and b includes a, the stack holds a and b when the second include is met,
    // and the match with a stops what would be endless recursion.
    for (const fs::path& open : open_) {
        if (open != canonical) continue;
        if (error)
            *error = Named(file, at.line) + ": include " + at.path + ": " + target.string() +
                     " is already being played (includes form a loop)";
        return false;
    }
    std::string inner;
    auto included = Read(target, &inner);
    if (!included) {
        // Each level puts its own place in front of the inner message, so the error reads from the
        // outermost script down to the line at fault.
        if (error) *error = Named(file, at.line) + ": include " + at.path + ": " + inner;
        return false;
    }
    for (auto& c : *included) out.push_back(std::move(c));
    return true;
}

std::optional<std::vector<PlayCommand>> ScriptReader::Parse(std::string_view text,
                                                            const fs::path& file,
                                                            std::string* error) {
    std::vector<PlayCommand> commands;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A # cuts the line wherever it stands, inside quotes too, so no value can hold one. The
        // line still counts, which keeps the numbers in messages true to the file.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Lines ending in CR LF keep the CR after getline, and RestOfLine trims only blanks and
        // tabs, so it would become part of a path or value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string why;
        auto c = ParseLine(line, why);
        if (!c) {
            if (error) *error = Named(file, number) + ": " + why;
            return std::nullopt;
        }
        // The place is noted for each command by itself, so after the lists are joined a failure
        // still names the included file and the line there.
        c->script = file.string();
        c->line = number;
        if (c->kind == PlayCommand::Kind::Include) {
            // The include command itself is not added, only what its file holds.
            if (!Include(*c, file, commands, error)) return std::nullopt;
            continue;
        }
        if (c->kind == PlayCommand::Kind::Save)
            c->path = (file.parent_path() / c->path).lexically_normal().string();
        commands.push_back(std::move(*c));
    }
    return commands;
}

// A saved game replaces the save the game starts from, so it must come before the game runs.
std::optional<std::vector<PlayCommand>> SavesFirst(std::optional<std::vector<PlayCommand>> commands,
                                                   std::string* error) {
    if (!commands) return commands;
    // This looks at the joined list, so a save inside an included file is refused too if a command
    // from any file comes before it.
    bool started = false;
    for (const PlayCommand& c : *commands) {
        if (c.kind != PlayCommand::Kind::Save) {
            started = true;
        } else if (started) {
            if (error) *error = c.Where() + ": save must come before the game runs (first)";
            return std::nullopt;
        }
    }
    return commands;
}

}  // namespace

std::string PlayCommand::Where() const {
    return Named(script, line);
}

std::optional<std::vector<PlayCommand>> ParsePlayScript(std::string_view text, std::string* error,
                                                        const fs::path& file) {
    // The order of saves is checked here, on the outermost script only; an included file is judged
    // as part of the whole list. If parsing failed, its error passes through unchanged.
    return SavesFirst(ScriptReader().Parse(text, file, error), error);
}

std::optional<std::vector<PlayCommand>> ReadPlayScript(const fs::path& file, std::string* error) {
    return SavesFirst(ScriptReader().Read(file, error), error);
}
