// Pictures and texts made ready for one size and angle, so that painting them is a plain copy.
#pragma once

#include "platform/image.h"
#include "stage/node.h"
#include "stage/services.h"

#include <list>

namespace quenvale {

/// Pixels and the place of their corner on the display.
struct Sprite {
    Image image;
    int x = 0;
    int y = 0;

    Box box() const { return image ? Box{x, y, image.width(), image.height()} : Box{}; }
};

class SpriteCache {
public:
    explicit SpriteCache(Log& log) : log_(log) {}

    /// `view` takes the stage to the display. The sprite has no image when there is nothing to see.
    Sprite sprite(const DrawItem& item, const Matrix& view, const Box& display);

    /// Forgets what has not been asked for longest, down to the budget, and all that belongs to unloaded movies.
    void trim();

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        const Picture* key = nullptr;
        std::optional<Matrix> matrix; ///< None for the picture as it was decoded.
        bool glow = false;
        Sprite sprite;
    };

    const Sprite* find(const Picture* picture, const std::optional<Matrix>& matrix, bool glow);
    Image decoded(const std::shared_ptr<const Picture>& picture);
    Sprite picture_sprite(const DrawItem& item, const Matrix& view, const Box& display);

    Log& log_;
    std::list<Entry> entries_; ///< Most recently used first.
};

} // namespace quenvale
