#pragma once
// Whether a resource or carcass can still be worked.

enum class Toilstate {
    ToilTrue = 0,   // usable
    ToilFalse = 1,  // used up
};
