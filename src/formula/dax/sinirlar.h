// Bounds on a DAX text read from outside (a measure in a company file, a
// query from the live data server, what a user types), each with its reason.
// Crossing one gives a "DAX: " message, never a crash.
#pragma once

#include <cstddef>

namespace dengemat::dax {

// Characters (code points) in one text. The model's measures are a few
// hundred characters and a pasted query with long SWITCH tables a few
// thousand; this bounds the tokens and nodes one parse may build, both of
// which grow in step with the text.
inline constexpr std::size_t enUzunMetin = 100'000;

// Levels of nesting: parentheses, braces, argument lists, prefix operators,
// exponents and VAR blocks while reading, and the depth of the finished tree
// (a chain of 300 "+" is 300 levels deep, though it needs no parentheses).
// Hand-written measures nest a dozen levels. The parser and every walk over
// the tree recurse once per level: 256 nested calls take about 800 KB of the
// parser's stack in an optimised or debug build and 2 MB under the
// sanitizers, well inside the 8 MB a thread gets by default. (Deeper texts
// are refused before the recursion gets far; freeing a tree does not
// recurse at all.)
inline constexpr int enDerinIcIce = 256;

// Measures evaluated inside one another: each level is a few frames of the
// evaluator on the caller's stack, and the model's own chains are under ten
// deep (a ratio over totals over sums).
inline constexpr int enDerinOlcuZinciri = 64;

} // namespace dengemat::dax
