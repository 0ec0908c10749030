// Makes a movie from its blueprint, its drawings and its tunes.
#pragma once

#include "stage/movie.h"
#include "tools/publish/cache.h"

namespace quenvale {

struct Sources {
    std::filesystem::path folder; ///< Holds the movie's tunes, and its drawings in art/.
    std::filesystem::path shared_art;
    /// When set, it hears of each screen and clip that is not drawn yet, and they are left out.
    std::function<void(const std::string&)> tolerate;
};

/// Throws SourceError, with the file and the name at fault.
MovieData publish_movie(const MovieClass& movie_class, const Sources& sources, const Cache& cache);

/// A PNG of the movie's `<view id="thumb">`.
std::string publish_thumbnail(const MovieClass& movie_class, const Sources& sources, const Cache& cache);

} // namespace quenvale
