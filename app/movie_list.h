// Every movie class that is compiled into the program.
#pragma once

#include "stage/movie.h"

#include <filesystem>

namespace quenvale {

/// A row of rooms.cmake.
struct ListedRoom {
    int row = 0;
    std::string folder; ///< From the top of the source tree.
    MovieClass movie_class;

    /// An edition may have a walkthrough of its own, named for its class.
    std::filesystem::path walkthrough(const std::filesystem::path& source_tree) const {
        const std::filesystem::path own = source_tree / folder / (movie_class.name + ".txt");
        return std::filesystem::exists(own) ? own : source_tree / folder / "walkthrough.txt";
    }
};

std::vector<ListedRoom> listed_rooms();

std::vector<MovieClass> movie_classes();

/// "Quenvale - 01.movie" for row 1.
std::string room_movie_name(int row);

} // namespace quenvale
