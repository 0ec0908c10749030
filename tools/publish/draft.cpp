/*
 * Collects recipes and symbols under stable indices, then bakes the recipes and settles what
 * depends on the real size of the pictures. Until finish(), a picture layer holds the index of a
 * recipe; finish() replaces it with the index of a picture, drops layers with nothing to show and
 * adds the wanted tap areas.
 */
#include "tools/publish/draft.h"

namespace quenvale {

int Draft::add(Recipe recipe) {
    const auto [known, added] = known_recipes_.try_emplace(recipe.text(), static_cast<int>(recipes_.size()));
    if (added) {
        recipes_.push_back(std::move(recipe));
    }
    return known->second;
}

// A symbol should be added after the clips it holds, as Cutter::add_clip() does, because finish()
// works in index order and measures nested symbols.
int Draft::add(Symbol symbol) {
    movie.symbols.push_back(std::move(symbol));
    return static_cast<int>(movie.symbols.size()) - 1;
}

MovieData Draft::finish(const Cache& cache) && {
    // If the second of three recipes comes out empty, this holds 0, -1 and 1.
    std::vector<int> kept; // The index of each recipe's picture, or -1.
    for (const Picture& picture : bake(recipes_, cache)) {
        kept.push_back(picture.rect.empty() ? -1 : static_cast<int>(movie.pictures.size()));
        if (!picture.rect.empty()) {
            movie.pictures.push_back(std::make_shared<const Picture>(picture));
        }
    }
    for (std::size_t index = 0; index < movie.symbols.size(); ++index) {
        Symbol& symbol = movie.symbols[index];
        for (Layer& layer : symbol.layers) {
            // bounds() looks pictures up by this index, so it can measure a symbol only after this
            // step.
            layer.index = layer.kind == Layer::Kind::picture ? kept[layer.index] : layer.index;
        }
        std::erase_if(symbol.layers, [&](const Layer& layer) {
            return layer.index < 0 || (layer.kind == Layer::Kind::clip && optional_.contains(layer.index) &&
                                       bounds(movie.symbols[layer.index], std::nullopt).empty());
        });
        // Done after the pruning, so that the area is measured on what remains.
        if (const auto wanted = tap_areas_.find(static_cast<int>(index)); wanted != tap_areas_.end()) {
            add_tap_area(symbol, wanted->second);
        }
    }
    return std::move(movie);
}

/// On one frame, or on all of them.
Rect Draft::bounds(const Symbol& symbol, std::optional<int> frame) const {
    Rect all;
    for (const Layer& layer : symbol.layers) {
        const Rect own = layer.kind == Layer::Kind::picture ? movie.pictures[layer.index]->rect
                         : layer.kind == Layer::Kind::clip  ? bounds(movie.symbols[layer.index], std::nullopt)
                                                            : layer.rect;
        for (const Key& key : layer.keys) {
            // With a frame given, only the key in force on it counts. Nested clips are still
            // measured over all their frames.
            if (frame ? &key == layer.key_on(*frame) : key.present) {
                all = all.united(key.matrix * own);
            }
        }
    }
    return all;
}

void Draft::add_tap_area(Symbol& symbol, int frame) const {
    constexpr double finger = 52;
    if (std::ranges::count(symbol.layers, Layer::Kind::area, &Layer::kind) > 0) {
        return;
    }
    // A drawing from x 40 to 60 and y 0 to 100 is widened to x 24 to 76 and keeps its height, as
    // each side is at least one finger long.
    const Rect drawn = bounds(symbol, frame);
    const Point centre = drawn.centre();
    const Rect least{centre.x - finger / 2, centre.y - finger / 2, finger, finger};
    symbol.layers.insert(symbol.layers.begin(), {.kind = Layer::Kind::area, .rect = drawn.united(least), .keys = {{}}});
}

std::vector<Key> keys_for(const std::set<int>& frames, int last_frame, Key standing) {
    std::vector<Key> keys;
    // Frames 3 and 4 out of 6 give two keys: present at 3 and absent at 5.
    for (int frame = 1; frame <= last_frame; ++frame) {
        if (frames.contains(frame) != frames.contains(frame - 1)) {
            standing.frame = frame;
            standing.present = frames.contains(frame);
            keys.push_back(standing);
        }
    }
    return keys;
}

} // namespace quenvale
