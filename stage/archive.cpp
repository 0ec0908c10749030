/*
 * Packs named blobs into a zip archive and unpacks them again, in memory, through libzip. Both
 * directions get their archive from `open_zip`, and owning pointers release the handles when
 * something throws. Bad input ends in a LoadError, a failure to pack in a runtime_error.
 */
#include "stage/archive.h"

#include <zip.h>

#include <ctime>

namespace quenvale {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// A null source ends in the same LoadError. The extra reference below keeps the buffer alive after
// the archive is closed, when `zip_archive` still has to read it.
Zip open_zip(const Source& source, int flags) {
    Zip zip(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (!zip) {
        throw LoadError("not a whole zip archive");
    }
    zip_source_keep(source.get()); // The archive has taken a reference of its own.
    return zip;
}

std::string read_entry(zip_t* zip, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    // Reading one byte more must give 0. An entry longer than stated gives 1, and a wrong checksum
    // gives -1.
    char beyond = 0;
    // The checksum is tested only by the read that finds the end.
    if (!file || zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw LoadError("a damaged entry");
    }
    return bytes;
}

} // namespace

std::string zip_archive(const Archive& entries) {
    constexpr std::time_t fixed_date = 946728000; // The same sources give the same bytes.
    const Source target(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Zip zip = open_zip(target, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the bytes with the caller: libzip reads them in `zip_close`, so
        // `entries` must last until then.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes->data(), bytes->size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, 0);
        if (index < 0) {
            // `zip_file_add` takes the source over only when it succeeds.
            zip_source_free(source);
            throw std::runtime_error("cannot pack " + name);
        }
        const bool text = name.ends_with(".json") || name.ends_with(".ttf");
        zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index), text ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(zip.get(), static_cast<zip_uint64_t>(index), fixed_date, 0);
    }
    zip_stat_t packed;
    // Closing is what writes the archive into `target`, so the size can be asked only afterwards.
    if (zip_close(zip.release()) != 0 || zip_source_stat(target.get(), &packed) != 0 ||
        zip_source_open(target.get()) != 0) {
        throw std::runtime_error("cannot pack the archive");
    }
    std::string bytes(packed.size, '\0');
    zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    return bytes;
}

Archive unzip_archive(const std::string& bytes, std::size_t most_bytes) {
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    const Zip zip = open_zip(source, ZIP_RDONLY);
    Archive entries;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &entry) != 0) {
            throw LoadError("a damaged entry");
        }
        // `most_bytes` is what remains of the allowance. From 100, an entry of 60 leaves 40, and a
        // following one of 50 throws. Testing before the subtraction keeps the unsigned number
        // from wrapping, and no memory is set aside for an entry that is too large.
        if (entry.size > most_bytes) {
            throw LoadError("too large inside");
        }
        most_bytes -= entry.size;
        entries[entry.name] = std::make_shared<const std::string>(read_entry(zip.get(), entry));
    }
    return entries;
}

} // namespace quenvale
