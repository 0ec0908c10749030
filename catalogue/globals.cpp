/*
 * Flattens the catalogue file into one list: every Layer of every Level, in the order of the file,
 * whatever the root element is called.
 */
#include "catalogue/globals.h"

#include <pugixml.hpp>

namespace quenvale {

std::optional<std::vector<RoomEntry>> parse_catalogue(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        return std::nullopt;
    }
    std::vector<RoomEntry> entries;
    for (const pugi::xml_node level : document.document_element().children("Level")) {
        for (const pugi::xml_node layer : level.children("Layer")) {
            entries.push_back({layer.attribute("Title").value(), layer.attribute("Thumb").value(),
                               layer.attribute("pathSWF").value()});
        }
    }
    // Well-formed XML without any Level gives an empty list, not nullopt.
    return entries;
}

} // namespace quenvale
