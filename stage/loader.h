// Loading of texts, pictures and movies while the stage runs on. A load ends with the clip that owns it.
#pragma once

#include "stage/clip.h"
#include "stage/services.h"

namespace quenvale {

/// Exactly one of `complete` and `error` is called, and never before the loading function has returned.
template <class Content> struct LoadEvents {
    std::function<void(std::size_t loaded, std::size_t total)> progress;
    std::function<void(Content)> complete;
    std::function<void(const std::string& message)> error;
};

// Paths are relative to the folder of the owner's movie.
void load_text(Clip& owner, const std::string& path, LoadEvents<std::string> events);
void load_picture(Clip& owner, const std::string& path, LoadEvents<std::unique_ptr<Bitmap>> events);
/// The movie is unloaded, and all that it started is stopped, when its root is removed from the stage.
void load_movie(Clip& owner, const std::string& path, LoadEvents<std::unique_ptr<Clip>> events);

/// Policy files govern loading from other hosts. Every file here is local, so the request is only noted.
void request_policy_file(const Clip& owner, const std::string& path);

/// Throws LoadError for a file that is missing or absurdly large.
std::unique_ptr<FileReader> open_for_loading(Files& files, const std::filesystem::path& path);

/// From 0 to 100, rounded up.
int percent_loaded(std::size_t loaded, std::size_t total);

} // namespace quenvale
