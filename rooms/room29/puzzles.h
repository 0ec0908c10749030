// The two puzzles of the desert temple that have code of their own.
#pragma once

#include "runtime/clip_table.h"

namespace quenvale {

/// The tiles `D1` to `D4` change places, two presses to a swap, until the first and the third have crossed over.
Puzzle swap_puzzle(std::string solved);

/// The halves `left1` to `left4` and `right1` to `right4` are dragged together; a pair settles in its `bed1` to `bed4`.
Puzzle pairing_puzzle(std::string solved);

} // namespace quenvale
