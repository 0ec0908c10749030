// The SVG files of a movie and the shared art, with every reference resolved.
//
// A reference `#name` means the element of its own file, else that of a library file of the movie (one that is not
// named for a screen), else that of the shared art. `main1.svg#name` reaches into a screen's file.
#pragma once

#include "stage/geometry.h"
#include "tools/publish/svg_text.h"

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace quenvale {

using Element = pugi::xml_node;

class Drawings {
public:
    /// Throws SourceError.
    Drawings(const std::filesystem::path& own_folder, const std::filesystem::path& shared_folder,
             const std::set<std::string>& screen_labels);

    /// The root of the file named for a screen, or the `<view>` with that id. Null when there is neither.
    Element screen(const std::string& label) const;
    /// An element of a library file. Throws SourceError when there is none.
    Element library(const std::string& id) const;

    /// Does the element, or anything in it or that it uses, satisfy `test`?
    bool draws(Element element, const std::function<bool(Element)>& test) const;

    /// SVG that draws just these elements as they stand in their files, seen through `camera`, with all that they
    /// refer to.
    std::string print(const std::vector<Element>& elements, const Matrix& camera) const;

private:
    struct File {
        Element root;
        bool shared = false;
        std::map<std::string, Element> ids;
    };

    void load_folder(const std::filesystem::path& folder, bool shared, const std::set<std::string>& screen_labels);
    void index(File& file, const std::string& stem, Element element, bool is_library);
    Element resolve(const File& file, const std::string& reference) const;
    void link(const File& file, Element element) const;
    void expand(Element element, int depth) const;
    Element target_of(Element use) const;
    void print_tag(Element element, bool with_id, std::string& out, std::set<std::string>& wanted) const;
    void print_whole(Element element, bool with_id, std::string& out, std::set<std::string>& wanted) const;

    pugi::xml_document document_;
    std::map<std::string, File> own_files_;
    std::map<std::string, File> shared_files_;
    std::map<std::string, Element> own_library_;
    std::map<std::string, Element> shared_library_;
    std::map<std::string, Element> views_;
    std::map<std::string, Element> by_key_; ///< By the ids that they have been given, unique among all files.
};

/// The id that the element has in its file.
std::string id_of(Element element);

/// "ob" for the id "chest.ob". Empty when the id has no dot, and so names no instance.
std::string instance_name(Element element);

/// The `<svg>` of the element's file.
Element root_of(Element element);

bool is(Element element, std::string_view tag);

/// Is it, or anything in it, more than a still picture?
bool is_marked(Element element);

/// An error that names the element's file and the nearest id.
SourceError error_at(Element element, const std::string& fault);

/// Runs `read`, and gives any SourceError from it the place of `element`.
template <class Read> auto reading(Element element, Read read) {
    try {
        return read();
    } catch (const SourceError& error) {
        throw error_at(element, error.what());
    }
}

/// The file of an installed font's bold face. Throws SourceError.
std::filesystem::path font_file(const std::string& family);

} // namespace quenvale
