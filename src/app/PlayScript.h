#pragma once
// A play script: one command a line, '#' starts a comment.
//   wait S                  game seconds
//   frames N
//   tap PATH                click the widget at that object path (Canvas/MainPanel/Bg/Bu)
//   touch X Y               a tap at a screen point
//   swipe X1 Y1 X2 Y2 S     a drag over S seconds
//   clock +S                move the clocks on (offline time)
//   expect PATH text VALUE  the text shown there is VALUE (rest of the line)
//   expect PATH active true|false
//   print PATH
//   quit

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlayCommand {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        Touch,
        Swipe,
        Clock,
        ExpectText,
        ExpectActive,
        Print,
        Quit
    };
    Kind kind;
    int line = 0;
    std::string path;
    std::string value;
    std::vector<double> numbers;
};

// Parses the whole text; on the first bad line returns nullopt with "line N: why" in `error`.
std::optional<std::vector<PlayCommand>> ParsePlayScript(std::string_view text, std::string* error);
