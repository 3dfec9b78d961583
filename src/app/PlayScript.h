#pragma once
// A play script: one command a line, '#' starts a comment.
//   wait S                  game seconds
//   frames N
//   until PATH active true|false [S]   frames until it holds; fails after S game seconds (60)
//   until PATH text VALUE [S]          (a VALUE ending in a number is written in quotes)
//   tap PATH                click the widget at that object path (Canvas/MainPanel/Bg/Bu), or
//                           a world object's (Srt/12) where the main camera shows it
//   type PATH TEXT          type TEXT (rest of the line) into the input field at PATH
//   touch X Y               a tap at a screen point
//   swipe X1 Y1 X2 Y2 S     a drag over S seconds
//   drag FROM TO S          press on the widget or world object FROM, move to TO over S seconds,
//                           release
//   clock +S                move the clocks on (offline time)
//   seed N                  reseed the shared random generator (1 to 4294967295), so what a
//                           draw decides after it does not hang on every draw before it
//   include FILE            the lines of another script, relative to this one
//   save FILE               start from that saved game (before the first frame)
//   expect PATH text VALUE  the text shown there is VALUE (rest of the line)
//   expect PATH active true|false
//   expect save PATH OP VALUE     the account in play as it would be saved (OP: == != < <= > >=,
//   expect save PATH count N      or count for a list); PATH starts at Account, Data or Archive
//   expect log "TEXT"       a line of the debug log so far holds TEXT
//   expect nolog "TEXT"     no line does
//   print PATH
//   quit

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlayCommand {
    enum class Kind {
        Wait,
        Frames,
        UntilText,
        UntilActive,
        Tap,
        Type,
        Touch,
        Swipe,
        Drag,
        Clock,
        Seed,
        Include,  // replaced by the included lines when the script is read
        Save,
        ExpectText,
        ExpectActive,
        ExpectSave,
        ExpectLog,
        ExpectNoLog,
        Print,
        Quit
    };
    Kind kind;
    std::string script;  // the file the line is in; empty for a script given as text
    int line = 0;
    std::string path;
    std::string op;  // expect save's comparison
    std::string value;
    std::vector<double> numbers;

    // "demo.play line 4", or "line 4" for a script given as text.
    std::string Where() const;
};

// The longest a wait, an until or a swipe may run, in game seconds (about eleven game days).
inline constexpr double kMaxPlaySeconds = 1e6;

// Parses the whole text; on the first bad line returns nullopt with "line N: why" in `error`.
// Includes and saved games are found relative to `file`'s folder (the current folder when
// `file` is empty), and `file` names the lines in messages.
std::optional<std::vector<PlayCommand>> ParsePlayScript(std::string_view text, std::string* error,
                                                        const std::filesystem::path& file = {});

// Reads a script file with everything it includes; nullopt with "FILE: line N: why" in `error`
// when a file cannot be read, a line is bad, or includes form a loop.
std::optional<std::vector<PlayCommand>> ReadPlayScript(const std::filesystem::path& file,
                                                       std::string* error);
