// Every movie class that is compiled into the program.
#pragma once

#include "stage/movie.h"

namespace quenvale {

/// A row of rooms.cmake.
struct ListedRoom {
    int row = 0;
    std::string folder; ///< From the top of the source tree.
    MovieClass movie_class;
};

std::vector<ListedRoom> listed_rooms();

std::vector<MovieClass> movie_classes();

/// "Quenvale - 01.movie" for row 1.
std::string room_movie_name(int row);

} // namespace quenvale
