#include "app/PlayScript.h"

#include <sstream>

#include "app/ParseNumber.h"

namespace {

std::string RestOfLine(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t start = rest.find_first_not_of(" \t");
    return start == std::string::npos ? std::string{} : rest.substr(start);
}

// Reads `count` numbers; false if any is missing or not a number.
bool Numbers(std::istringstream& in, size_t count, std::vector<double>& out) {
    for (size_t i = 0; i < count; ++i) {
        std::string word;
        double v = 0;
        if (!(in >> word) || !ParseNumber(word, v)) return false;
        out.push_back(v);
    }
    return true;
}

std::optional<PlayCommand> ParseLine(const std::string& line, std::string& why) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    PlayCommand c{};
    using K = PlayCommand::Kind;
    if (verb == "wait" || verb == "frames") {
        c.kind = verb == "wait" ? K::Wait : K::Frames;
        if (!Numbers(in, 1, c.numbers) || c.numbers[0] < 0)
            return why = verb + " needs a number", std::nullopt;
    } else if (verb == "tap" || verb == "print") {
        c.kind = verb == "tap" ? K::Tap : K::Print;
        c.path = RestOfLine(in);
        if (c.path.empty()) return why = verb + " needs an object path", std::nullopt;
    } else if (verb == "touch") {
        c.kind = K::Touch;
        if (!Numbers(in, 2, c.numbers)) return why = "touch needs X Y", std::nullopt;
    } else if (verb == "swipe") {
        c.kind = K::Swipe;
        if (!Numbers(in, 5, c.numbers)) return why = "swipe needs X1 Y1 X2 Y2 S", std::nullopt;
    } else if (verb == "clock") {
        c.kind = K::Clock;
        std::string amount;
        double v = 0;
        if (!(in >> amount) || amount.size() < 2 || amount[0] != '+' ||
            !ParseNumber(amount.substr(1), v))
            return why = "clock needs +S", std::nullopt;
        c.numbers.push_back(v);
    } else if (verb == "expect") {
        std::string what;
        in >> c.path >> what;
        c.value = RestOfLine(in);
        if (what == "text") {
            c.kind = K::ExpectText;
        } else if (what == "active" && (c.value == "true" || c.value == "false")) {
            c.kind = K::ExpectActive;
        } else {
            return why = "expect needs PATH text VALUE or PATH active true|false", std::nullopt;
        }
    } else if (verb == "quit") {
        c.kind = K::Quit;
    } else {
        return why = "unknown command '" + verb + "'", std::nullopt;
    }
    return c;
}

}  // namespace

std::optional<std::vector<PlayCommand>> ParsePlayScript(std::string_view text, std::string* error) {
    std::vector<PlayCommand> commands;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string why;
        auto c = ParseLine(line, why);
        if (!c) {
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        c->line = number;
        commands.push_back(std::move(*c));
    }
    return commands;
}
