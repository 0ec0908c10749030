// A movie whose timelines are laid out and whose pictures are still recipes.
#pragma once

#include "tools/publish/baker.h"

#include <set>

namespace quenvale {

class Draft {
public:
    MovieData movie;

    /// The index that picture layers give for it. The same recipe is baked once.
    int add(Recipe recipe);
    int add(Symbol symbol);

    /// Once its pictures are known, the symbol gets a tap area that covers them as they stand on `frame`.
    void want_tap_area(int symbol, int frame) { tap_areas_[symbol] = frame; }
    /// The symbol is left out wherever none of it can be seen.
    void allow_omitting(int symbol) { optional_.insert(symbol); }

    /// Bakes the pictures, and drops the layers that show nothing.
    MovieData finish(const Cache& cache) &&;

private:
    Rect bounds(const Symbol& symbol, std::optional<int> frame) const;
    void add_tap_area(Symbol& symbol, int frame) const;

    std::vector<Recipe> recipes_;
    std::map<std::string, int> known_recipes_;
    std::map<int, int> tap_areas_;
    std::set<int> optional_;
};

/// Keys that show a layer, as it stands, on just these frames.
std::vector<Key> keys_for(const std::set<int>& frames, int last_frame, Key standing = {});

} // namespace quenvale
