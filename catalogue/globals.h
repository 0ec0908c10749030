// What outlives the screens of the catalogue, and the reading of the catalogue file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quenvale {

/// A `Layer` of Product.xml. An attribute that is missing is empty.
struct RoomEntry {
    std::string Title;
    std::string Thumb;
    std::string pathSWF; ///< Of the room's movie.
};

struct Globals {
    std::vector<RoomEntry> ProductXML;
    int PanelPos = 0;        ///< The offset of the grid: 0, then -800 for each further page.
    std::string SelectedSWF; ///< The room that has been chosen.
    std::string LastPage;    ///< Where leaving a room leads.
};

/// Nothing when the text is not well-formed XML.
std::optional<std::vector<RoomEntry>> parse_catalogue(const std::string& text);

} // namespace quenvale
