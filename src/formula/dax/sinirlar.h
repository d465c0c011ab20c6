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
// The parser, every walk over the tree and the freeing of a tree recurse once
// per level; at this depth they stay well inside a worker thread's stack,
// while hand-written measures nest a dozen levels at most.
inline constexpr int enDerinIcIce = 256;

} // namespace dengemat::dax
