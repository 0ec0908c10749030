// The application's first movie. It has no screen of its own: it sets the advertising up and loads the catalogue.
#pragma once

#include "stage/movie.h"

namespace quenvale {

MovieClass shell_movie();

} // namespace quenvale
