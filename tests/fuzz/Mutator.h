#pragma once
// Seeded mutations of a real input: the damage files and typing actually meet (flipped bits,
// lost or doubled runs, a cut-off end) and the values readers get wrong (huge and negative
// numbers, NaN, deep nesting, stray quotes and NULs). The same seed gives the same inputs.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace fuzz {

class Mutator {
public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    std::string Mutate(std::string_view seed) {
        std::string text(seed);
        const int edits = 1 + Below(4);
        for (int i = 0; i < edits; ++i) Edit(text);
        return text;
    }

private:
    int Below(size_t n) { return n == 0 ? 0 : int(random_() % n); }

    void Edit(std::string& text) {
        static constexpr std::string_view kTokens[] = {
            "-2147483648",
            "2147483648",
            "9223372036854775808",
            "-1",
            "1e400",
            "-1e400",
            "nan",
            "NaN",
            "Infinity",
            "0.5",
            "\"\"",
            "null",
            "true",
            "[]",
            "{}",
            "[[[[[[[[[[[[[[[[",
            "\"\\u0000\"",
            "\"\\ud800\"",
            "\xEF\xBB\xBF",
            "\xFF\xFE",
            "\n",
            "\t",
            std::string_view("\0", 1),
            "..",
            "/",
            "include ",
            "wait ",
            "frames ",
            "--seed",
            "--seconds",
            "--data-dir",
        };
        const size_t at = size_t(Below(text.size() + 1));
        switch (Below(7)) {
            case 0:  // a flipped bit
                if (!text.empty()) text[at % text.size()] ^= char(1 << Below(8));
                break;
            case 1:  // a byte replaced by a structural character
                if (!text.empty()) text[at % text.size()] = "\"{}[],:-.0e\\ "[Below(14)];
                break;
            case 2:  // a run lost
                text.erase(at, size_t(Below(64) + 1));
                break;
            case 3:  // a run doubled
                text.insert(at, text.substr(at, size_t(Below(64) + 1)));
                break;
            case 4:  // cut off
                text.resize(at);
                break;
            case 5:  // a number or token put in place of a short run
                text.replace(at, size_t(Below(8)), kTokens[Below(std::size(kTokens))]);
                break;
            default:  // a random byte inserted
                text.insert(at, 1, char(random_() & 0xFF));
                break;
        }
    }

    std::mt19937 random_;
};

}  // namespace fuzz
