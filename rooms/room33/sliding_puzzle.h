// The sliding-tile puzzle on the ropeway card.
#pragma once

#include "runtime/clip_table.h"

namespace quenvale {

/// Three rows of six cells, and a nineteenth beside cells 3 and 4, in which the gap starts and has to end.
/// The cells are the children "puz1.i1" to "puz1.i19".
Puzzle sliding_puzzle(std::string solved, Items takes_out);

} // namespace quenvale
