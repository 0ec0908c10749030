// The catalogue movie: the loading screen, the title, the grid of rooms, and the room that is being played.
#pragma once

#include "stage/movie.h"

namespace quenvale {

MovieClass catalogue_movie();

} // namespace quenvale
