// The mosaic: twelve tiles of three pictures, swapped two at a time until each row shows one picture.
#pragma once

#include "runtime/clip_table.h"

namespace quenvale {

Puzzle mosaic();

} // namespace quenvale
