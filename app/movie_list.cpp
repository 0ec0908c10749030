/*
 * Expands rooms.inc twice, first to declare each room's function and then to call it, so that one
 * list feeds both the table of rooms and the full set of movie classes.
 */
#include "app/movie_list.h"

#include "catalogue/catalogue.h"
#include "platform/adverts/house_adverts.h"
#include "shell/shell.h"

#include <fmt/core.h>

namespace quenvale {

// The build writes rooms.inc from rooms.cmake: one ROOM(row, folder, function) for each.
#define ROOM(row, folder, function) MovieClass function();
#include "rooms.inc"
#undef ROOM

std::vector<ListedRoom> listed_rooms() {
    return {
#define ROOM(row, folder, function) {row, folder, function()},
#include "rooms.inc"
#undef ROOM
    };
}

std::vector<MovieClass> movie_classes() {
    std::vector<MovieClass> classes{shell_movie(), catalogue_movie(), adverts_movie()};
    for (const ListedRoom& room : listed_rooms()) {
        classes.push_back(room.movie_class);
    }
    return classes;
}

// Two digits at least: row 7 gives "Quenvale - 07.movie".
std::string room_movie_name(int row) { return fmt::format("Quenvale - {:02}.movie", row); }

} // namespace quenvale
