#pragma once
// ENG_FOR_EACH(M, a, b, c) expands to M(a) M(b) M(c); up to 342 arguments.
// The field and method lists of records and scripts are built on it, so each name is written once.

#define ENG_PARENS ()
#define ENG_EXPAND(...) ENG_EXPAND4(ENG_EXPAND4(ENG_EXPAND4(ENG_EXPAND4(__VA_ARGS__))))
#define ENG_EXPAND4(...) ENG_EXPAND3(ENG_EXPAND3(ENG_EXPAND3(ENG_EXPAND3(__VA_ARGS__))))
#define ENG_EXPAND3(...) ENG_EXPAND2(ENG_EXPAND2(ENG_EXPAND2(ENG_EXPAND2(__VA_ARGS__))))
#define ENG_EXPAND2(...) ENG_EXPAND1(ENG_EXPAND1(ENG_EXPAND1(ENG_EXPAND1(__VA_ARGS__))))
#define ENG_EXPAND1(...) __VA_ARGS__

#define ENG_FOR_EACH(macro, ...) __VA_OPT__(ENG_EXPAND(ENG_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENG_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(ENG_FOR_EACH_AGAIN ENG_PARENS(macro, __VA_ARGS__))
#define ENG_FOR_EACH_AGAIN() ENG_FOR_EACH_HELPER
