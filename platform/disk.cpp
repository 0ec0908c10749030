#include "platform/disk.h"

#include "platform/image.h"
#include "stage/loader.h"

#include <SDL.h>

#include <fstream>
#include <unistd.h>

namespace quenvale {
namespace {

namespace fs = std::filesystem;

class DiskReader final : public FileReader {
public:
    explicit DiskReader(const fs::path& path) {
        std::error_code error;
        size_ = fs::file_size(path, error); // Fails for all but regular files, so nothing below can block.
        if (error) {
            throw LoadError(error.message());
        }
        stream_.open(path, std::ios::binary);
    }

    std::size_t size() const override { return size_; }

    std::string read(std::size_t count) override {
        std::string bytes(count, '\0');
        if (!stream_.read(bytes.data(), static_cast<std::streamsize>(count))) {
            throw LoadError("it cannot be read");
        }
        return bytes;
    }

private:
    std::ifstream stream_;
    std::size_t size_ = 0;
};

fs::path take_sdl_path(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return owned ? fs::path(owned.get()) : fs::path(".");
}

} // namespace

std::unique_ptr<FileReader> DiskFiles::open(const fs::path& path) { return std::make_unique<DiskReader>(path); }

Point DiskFiles::measure_picture(const std::string& bytes) {
    const Image image = Image::decode(bytes);
    return {static_cast<double>(image.width()), static_cast<double>(image.height())};
}

std::string read_file(const fs::path& path) {
    DiskFiles files;
    const auto file = open_for_loading(files, path);
    return file->read(file->size());
}

void replace_file(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    // Named for the process, so that two running copies of the game never write into one draft.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".new";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    bool written = file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                   std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    written = (file == nullptr || std::fclose(file) == 0) && written;
    if (!written || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(draft.c_str());
        throw std::system_error(cause, std::generic_category(), path.string());
    }
}

fs::path program_folder() { return take_sdl_path(SDL_GetBasePath()); }

fs::path user_data_folder() { return take_sdl_path(SDL_GetPrefPath("", "quenvale")); }

} // namespace quenvale
