/*
 * Looks a result up by the SHA-1 of its salted sources, and calls make() just when no file bears
 * that digest.
 */
#include "tools/publish/cache.h"

#include "platform/disk.h"

#include <glib.h>

namespace quenvale {

std::string Cache::get(const std::string& sources, const std::function<std::string()>& make) const {
    // RECIPE_DIGEST changes with the code that bakes and renders.
    const std::string salted = RECIPE_DIGEST + sources;
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, salted.data(), static_cast<gssize>(salted.size())), g_free);
    const std::filesystem::path path = folder_ / digest.get();
    if (std::filesystem::exists(path)) {
        return read_file(path);
    }
    std::string made = make();
    std::filesystem::create_directories(folder_);
    // GLib writes aside and renames into place, so a concurrent reader finds no half-written file.
    // A failed write still returns what was made.
    g_file_set_contents_full(path.c_str(), made.data(), static_cast<gssize>(made.size()),
                             G_FILE_SET_CONTENTS_CONSISTENT, 0644, nullptr);
    return made;
}

} // namespace quenvale
