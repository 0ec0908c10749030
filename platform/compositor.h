// Paints the stage's draw list onto pixels, and afterwards only what has changed.
#pragma once

#include "platform/sprite_cache.h"

namespace quenvale {

class Compositor {
public:
    explicit Compositor(Log& log) : cache_(log) {}

    /// Brings `target` from the list painted last to this one. Returns the boxes that it repainted.
    std::vector<Box> paint(const DrawList& list, Image& target);

    /// The next paint repaints everything.
    void invalidate() { valid_ = false; }

    /// The sprites on the target, back to front.
    std::vector<Sprite> sprites() const;

    /// Takes stage units to the pixels of a display: as large as fits, centred, with the proportions kept.
    static Matrix view(const Box& display);

private:
    struct Painted {
        DrawItem item;
        Sprite sprite;
        Box box; ///< What shows of the sprite.
    };

    Painted prepare(const DrawItem& item);
    void repaint(const Box& area, Image& target) const;

    SpriteCache cache_;
    std::vector<Painted> painted_;
    Box display_;
    bool valid_ = false;
};

} // namespace quenvale
