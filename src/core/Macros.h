#pragma once

/// Expands to `macro(argument)` for each of up to 85 arguments, so that a list of names is written once.
#define TW_FOR_EACH(macro, ...) __VA_OPT__(TW_EXPAND(TW_FOR_EACH_STEP(macro, __VA_ARGS__)))

#define TW_FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(TW_FOR_EACH_AGAIN TW_PARENS(macro, __VA_ARGS__))
#define TW_FOR_EACH_AGAIN() TW_FOR_EACH_STEP
#define TW_PARENS ()
#define TW_EXPAND(...) TW_EXPAND_2(TW_EXPAND_2(TW_EXPAND_2(TW_EXPAND_2(__VA_ARGS__))))
#define TW_EXPAND_2(...) TW_EXPAND_1(TW_EXPAND_1(TW_EXPAND_1(TW_EXPAND_1(__VA_ARGS__))))
#define TW_EXPAND_1(...) TW_EXPAND_0(TW_EXPAND_0(TW_EXPAND_0(TW_EXPAND_0(__VA_ARGS__))))
#define TW_EXPAND_0(...) __VA_ARGS__
