// Zip archives held in memory.
#pragma once

#include "stage/movie_data.h"

namespace quenvale {

using Archive = std::map<std::string, Blob>;

/// Compresses what is text; pictures and sounds are compressed already.
std::string zip_archive(const Archive& entries);

/// Throws LoadError when the archive is damaged or unpacks to more than `most_bytes`.
Archive unzip_archive(const std::string& bytes, std::size_t most_bytes);

} // namespace quenvale
