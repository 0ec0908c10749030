// A movie file is a zip archive: movie.json, pictures/N.webp, sounds/NAME.ogg and font.ttf.
#include "stage/movie_data.h"

#include "stage/archive.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quenvale {
namespace {

using nlohmann::json;

constexpr int format_version = 1;
constexpr std::size_t most_unpacked_bytes = 48 << 20;
constexpr std::size_t most_json_bytes = 12 << 20;
constexpr int most_json_depth = 12;
constexpr int most_frames = 10'000;
constexpr double most_units = 100'000;
constexpr std::size_t most_objects = 50'000; // In one symbol, with all that it holds.
constexpr int most_nesting = 32;

// Throws LoadError, which passes through `unpack_movie` unchanged; only the JSON library's own
// exceptions are translated there.
void require(bool condition, const char* fault) {
    if (!condition) {
        throw LoadError(fault);
    }
}

// Keeps four decimals, so 0.123456 is written as 0.1235 and a movie that is packed and unpacked
// may differ slightly from the one in memory.
double rounded(double value) { return std::round(value * 10'000) / 10'000; }

// A value that is not a number makes `get` throw a JSON exception, and one outside the limits a
// LoadError. Both limits are themselves allowed.
double number(const json& value, double lowest = -most_units, double highest = most_units) {
    const auto result = value.get<double>();
    require(result >= lowest && result <= highest, "a number out of range");
    return result;
}

// The range is checked before the cast, so the cast cannot overflow. A fraction is cut off, not
// refused: 2.7 becomes 2.
int whole(const json& value, int lowest, int highest) { return static_cast<int>(number(value, lowest, highest)); }

// With a count of 0 the highest index is -1, below the lowest, so every index is refused.
int index_below(const json& value, std::size_t count) { return whole(value, 0, static_cast<int>(count) - 1); }

json write(const Rect& r) { return {rounded(r.x), rounded(r.y), rounded(r.width), rounded(r.height)}; }

// The position may be negative, the size may not.
Rect read_rect(const json& r) { return {number(r.at(0)), number(r.at(1)), number(r.at(2), 0), number(r.at(3), 0)}; }

json write(const Key& key) {
    // A key that takes the object away is written as its frame alone, such as [12]. `read_key`
    // tells the two forms apart by their length.
    if (!key.present) {
        return json::array({key.frame});
    }
    const Matrix& m = key.matrix;
    return {key.frame,    rounded(key.alpha), rounded(m.a),  rounded(m.b),
            rounded(m.c), rounded(m.d),       rounded(m.tx), rounded(m.ty)};
}

// `after` is the frame of the key before, or 0 for the first one, so the frames of a layer
// strictly rise. After a key at frame 5 of 20, the next may be at 6 to 20; after one at 20, none
// can follow.
Key read_key(const json& k, int after, int frames) {
    Key key{.frame = whole(k.at(0), after + 1, frames), .present = k.size() > 1};
    if (key.present) {
        key.alpha = number(k.at(1), 0, 1);
        key.matrix = {number(k.at(2)), number(k.at(3)), number(k.at(4)),
                      number(k.at(5)), number(k.at(6)), number(k.at(7))};
    }
    return key;
}

// The kind is not written as such: it shows in which of "picture", "clip", "area" and "text" is
// there. A new kind needs a branch both here and in `read_layer`.
json write(const Layer& layer) {
    json out{{"name", layer.name}, {"keys", json::array()}};
    switch (layer.kind) {
    case Layer::Kind::picture: out["picture"] = layer.index; break;
    case Layer::Kind::clip: out["clip"] = layer.index; break;
    case Layer::Kind::area: out["area"] = write(layer.rect); break;
    case Layer::Kind::text:
        out["text"] = write(layer.rect);
        out["style"] = {layer.style.size, layer.style.colour, layer.style.anchor};
        break;
    }
    if (layer.window) {
        out["window"] = write(*layer.window);
    }
    for (const Key& key : layer.keys) {
        out["keys"].push_back(write(key));
    }
    return out;
}

// `movie` is still being filled at this point: its pictures are complete, but its symbols are only
// those read so far.
Layer read_layer(const json& in, int frames, const MovieData& movie) {
    Layer layer{.name = in.at("name").get<std::string>()};
    if (in.contains("picture")) {
        // Leaves `kind` at its default, which the other branches replace.
        layer.index = index_below(in["picture"], movie.pictures.size());
    } else if (in.contains("clip")) {
        layer.kind = Layer::Kind::clip;
        // Only earlier symbols can be named: the third one (index 2) may hold 0 and 1. This rules
        // out a symbol that holds itself, directly or through others, and `check_growth` depends
        // on it.
        layer.index = index_below(in["clip"], movie.symbols.size());
    } else if (in.contains("area")) {
        layer.kind = Layer::Kind::area;
        layer.rect = read_rect(in["area"]);
    } else {
        // A layer of no known kind ends up here too, and `at` then throws for the missing entry.
        const json& style = in.at("style");
        layer.kind = Layer::Kind::text;
        layer.rect = read_rect(in.at("text"));
        layer.style = {number(style.at(0), 1, 200), static_cast<std::uint32_t>(whole(style.at(1), 0, 0xffffff)),
                       number(style.at(2), 0, 1)};
    }
    if (in.contains("window")) {
        layer.window = read_rect(in["window"]);
    }
    for (const json& key : in.at("keys")) {
        layer.keys.push_back(read_key(key, layer.keys.empty() ? 0 : layer.keys.back().frame, frames));
    }
    return layer;
}

json write(const Symbol& symbol) {
    json out{{"class", symbol.class_name},   {"frames", symbol.frames}, {"plays", symbol.plays},
             {"button", symbol.button_mode}, {"labels", json::array()}, {"layers", json::array()}};
    for (const Label& label : symbol.labels) {
        out["labels"].push_back(json::array({label.name, label.frame}));
    }
    for (const Layer& layer : symbol.layers) {
        out["layers"].push_back(write(layer));
    }
    return out;
}

// The frame count is read first because it limits the frames of the labels and keys below.
Symbol read_symbol(const json& in, const MovieData& movie) {
    Symbol symbol{.class_name = in.at("class").get<std::string>(),
                  .frames = whole(in.at("frames"), 1, most_frames),
                  .plays = in.at("plays").get<bool>(),
                  .button_mode = in.at("button").get<bool>()};
    for (const json& label : in.at("labels")) {
        symbol.labels.push_back({label.at(0).get<std::string>(), whole(label.at(1), 1, symbol.frames)});
    }
    for (const json& layer : in.at("layers")) {
        symbol.layers.push_back(read_layer(layer, symbol.frames, movie));
    }
    return symbol;
}

/// A few symbols that each hold many of the one before would fill any memory when shown.
void check_growth(const std::vector<Symbol>& symbols) {
    // What one instance of a symbol comes to: itself and all that it holds, and the depth of
    // levels. Three pictures make 4 objects on 2 levels; a symbol with ten clips of that kind has
    // 41 on 3.
    struct Growth {
        std::size_t objects = 1;
        int nesting = 1;
    };
    std::vector<Growth> growths;
    for (const Symbol& symbol : symbols) {
        Growth growth;
        for (const Layer& layer : symbol.layers) {
            // The index is below that of the symbol at hand, so its growth is already in the list.
            // All layers count, even those whose keys never show them on the same frame.
            const Growth child = layer.kind == Layer::Kind::clip ? growths[layer.index] : Growth{};
            growth = {growth.objects + child.objects, std::max(growth.nesting, child.nesting + 1)};
        }
        // Checked for each symbol before its growth is stored, so no later sum starts from a child
        // beyond the limits. If each symbol holds ten of the one before, the totals run 1, 11,
        // 111, 1111, 11111, and the sixth, 111111, is refused.
        require(growth.objects <= most_objects && growth.nesting <= most_nesting, "too large inside");
        growths.push_back(growth);
    }
}

Blob entry(const Archive& archive, const std::string& name) {
    const auto found = archive.find(name);
    require(found != archive.end(), "an entry is missing");
    return found->second;
}

std::string picture_entry(std::size_t index) { return fmt::format("pictures/{}.webp", index); }
std::string sound_entry(const std::string& name) { return fmt::format("sounds/{}.ogg", name); }

// The order of reading matters: pictures come before symbols, and symbols before the library,
// because each index is checked against the list it points into.
MovieData read_movie(const Archive& archive) {
    const Blob text = entry(archive, "movie.json");
    // Tested before parsing, since the parsed form takes memory of its own.
    require(text->size() <= most_json_bytes, "too large inside");
    // The callback runs during the parse, so input that is nested too deeply is refused before the
    // whole tree is built. Returning true keeps the value.
    const json in = json::parse(*text, [](int depth, json::parse_event_t, json&) {
        require(depth <= most_json_depth, "too large inside");
        return true;
    });
    require(in.at("format") == format_version, "an unknown format");

    MovieData movie{.font = entry(archive, "font.ttf")};
    for (const json& rect : in.at("pictures")) {
        // Pictures are numbered by their place in the list, from pictures/0.webp on; the JSON
        // holds only their rectangles.
        const Blob bytes = entry(archive, picture_entry(movie.pictures.size()));
        movie.pictures.push_back(std::make_shared<const Picture>(Picture{bytes, read_rect(rect)}));
    }
    for (const json& name : in.at("sounds")) {
        movie.sounds[name.get<std::string>()] = entry(archive, sound_entry(name.get<std::string>()));
    }
    for (const json& symbol : in.at("symbols")) {
        movie.symbols.push_back(read_symbol(symbol, movie));
    }
    for (const auto& [name, index] : in.at("library").items()) {
        movie.library[name] = index_below(index, movie.symbols.size());
    }
    // The last symbol is the root, which `Movie` takes with `back()`, so an empty list must not
    // get through.
    require(!movie.symbols.empty(), "no root timeline");
    check_growth(movie.symbols);
    return movie;
}

} // namespace

// The counterpart of `read_movie`: a change to the layout must be made in both. The limits are not
// checked here, so a movie beyond them is refused only when it is unpacked.
std::string pack_movie(const MovieData& movie) {
    Archive archive{{"font.ttf", movie.font}};
    json out{{"format", format_version},
             {"library", movie.library},
             {"pictures", json::array()},
             {"sounds", json::array()},
             {"symbols", json::array()}};
    for (const auto& picture : movie.pictures) {
        // The entry takes its number from the list's size before the rectangle is added, which
        // matches the count used in reading.
        archive[picture_entry(out["pictures"].size())] = picture->bytes;
        out["pictures"].push_back(write(picture->rect));
    }
    for (const auto& [name, bytes] : movie.sounds) {
        archive[sound_entry(name)] = bytes;
        out["sounds"].push_back(name);
    }
    for (const Symbol& symbol : movie.symbols) {
        out["symbols"].push_back(write(symbol));
    }
    // Written once all the lists are filled, because `dump` takes the text as it stands.
    archive["movie.json"] = std::make_shared<const std::string>(out.dump());
    return zip_archive(archive);
}

MovieData unpack_movie(const std::string& bytes) {
    try {
        // The limit on unpacked bytes goes to the unzipping itself, ahead of the checks on the
        // contents.
        return read_movie(unzip_archive(bytes, most_unpacked_bytes));
    } catch (const json::exception&) {
        throw LoadError("malformed timelines");
    }
}

} // namespace quenvale
