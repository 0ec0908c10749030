// Renders SVG into the pictures of a movie.
#pragma once

#include "stage/movie_data.h"
#include "tools/publish/cache.h"

namespace quenvale {

/// Pixels to a stage unit: a display of 1920 x 1152 shows the pictures as they are.
inline constexpr double bake_scale = 2.4;

struct Pass {
    std::string svg;    ///< In stage units.
    double blur = 0;    ///< How far it reaches, in stage units.
    bool tints = false; ///< It colours what is there already, and adds nothing beside that.
};

struct Recipe {
    enum class Kind {
        backdrop,  ///< Opaque, and fills `region`.
        sprite,    ///< Cut down to what its first pass draws within `region`.
        thumbnail, ///< A backdrop as PNG.
    };

    Kind kind = Kind::sprite;
    std::vector<Pass> passes;
    Rect region = stage_rect;
    double scale = bake_scale;

    /// Equal for recipes that give the same picture.
    std::string text() const;
};

/// On all cores. A sprite in which nothing can be seen has an empty rectangle.
std::vector<Picture> bake(const std::vector<Recipe>& recipes, const Cache& cache);

} // namespace quenvale
