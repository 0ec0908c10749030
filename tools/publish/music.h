// Renders tunes, written in ABC notation, into Ogg Vorbis.
#pragma once

#include "tools/publish/cache.h"

namespace quenvale {

/// Music loops without a seam and is as loud as all other music; an effect is cut to its length and kept soft.
/// Throws SourceError.
std::string render_tune(const std::filesystem::path& tune, bool loops, const Cache& cache);

} // namespace quenvale
