// What a movie file holds: timelines, pictures and sounds, and no code.
#pragma once

#include "stage/geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quenvale {

/// The contents of a file, shared by whoever decodes or streams it.
using Blob = std::shared_ptr<const std::string>;

/// An encoded picture and the rectangle that it fills, in the units of its symbol.
struct Picture {
    Blob bytes;
    Rect rect;
};

struct TextStyle {
    double size = 16;
    std::uint32_t colour = 0xffffff;
    double anchor = 0; ///< 0 sets the text against the left of its box, 0.5 centres it, 1 sets it right.

    bool operator==(const TextStyle&) const = default;
};

/// How a layer stands from `frame` until its next key.
struct Key {
    int frame = 1;
    bool present = true;
    Matrix matrix;
    double alpha = 1;
};

/// One child of a timeline. It stays the same object for as long as its keys keep it present.
struct Layer {
    enum class Kind { picture, area, text, clip };

    Kind kind = Kind::picture;
    std::string name;
    int index = 0; ///< Of the picture or the symbol.
    Rect rect;     ///< Of the area or the text box.
    TextStyle style;
    std::optional<Rect> window; ///< Nothing of the layer shows outside it.
    std::vector<Key> keys;

    /// The key that holds on a frame. None when the layer is not there.
    const Key* key_on(int frame) const {
        const auto after = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
        return after != keys.begin() && std::prev(after)->present ? &*std::prev(after) : nullptr;
    }
};

struct Label {
    std::string name;
    int frame = 1;
};

struct Symbol {
    std::string class_name; ///< Empty for a clip without code.
    int frames = 1;
    bool plays = true; ///< False for a row of faces, which shows one until it is told otherwise.
    bool button_mode = false;
    std::vector<Label> labels;
    std::vector<Layer> layers; ///< Back to front. A clip layer names an earlier symbol, so none holds itself.
};

struct MovieData {
    std::vector<Symbol> symbols; ///< The last is the root, and its class is the movie's.
    std::map<std::string, int> library;
    std::vector<std::shared_ptr<const Picture>> pictures;
    std::map<std::string, Blob> sounds;
    Blob font; ///< Of the text fields.
};

/// A file that is missing or is not what it should be.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes of a movie file.
std::string pack_movie(const MovieData& movie);

/// Throws LoadError for anything but a whole, sane movie.
MovieData unpack_movie(const std::string& bytes);

} // namespace quenvale
