#pragma once
// The readers of outside input, each as one function over arbitrary bytes: the seeded corpus
// tests run them on mutated real files, and the libFuzzer build (HOMESTEAD_LIBFUZZER) runs the
// same functions for as long as it is asked to. A target returns normally for any input: a crash,
// a sanitizer report or an escaping exception is the fault found.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// The save reader: bytes as "Accout.txt" text; what parses must write and read back the same.
void SaveText(std::string_view bytes);
// The save file on disk beside its backup: the start-up's read with every fallback.
void SaveFolder(std::string_view bytes);
// One configuration table: the first byte picks which of the 71 row types reads the rest.
void Table(std::string_view bytes);
void TableNamed(std::string_view resource, std::string_view bytes);
// A template or a scene's object list.
void TemplateOrScene(std::string_view bytes);
// A play script.
void PlayScript(std::string_view bytes);
// A command line: arguments separated by NUL bytes.
void CommandLine(std::string_view bytes);

}  // namespace fuzz
