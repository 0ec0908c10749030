// The program: reads its options, and wires the platform to the first movie.
#include "app/movie_list.h"
#include "platform/adverts/house_adverts.h"
#include "platform/disk.h"
#include "platform/file_stores.h"
#include "platform/stream_log.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace quenvale {
namespace {

struct Options {
    std::string movie;
    std::string store;
    bool windowed = false;
    bool verbose = false;
};

// Locals are destroyed in reverse order, so the stage goes before the audio, files, stores and
// adverts it was given. Keep it declared after them.
void play(const Options& options, Log& log) {
    namespace fs = std::filesystem;
    // Without MOVIE the shell is found beside the program, whatever the working folder. A path
    // from the command line is used as given.
    const fs::path movie = options.movie.empty() ? program_folder() / "Publish/shell.movie" : fs::path(options.movie);
    reuse_image_memory();
    Window window(options.windowed, log);
    MixerAudio audio(log);
    DiskFiles files;
    const fs::path data_folder = options.store.empty() ? user_data_folder() : fs::path(options.store);
    FileStores stores(data_folder, log);
    HouseAdverts adverts(read_ad_settings(data_folder / "settings.json", log));
    Stage stage({log, audio, files, stores, adverts}, movie_classes());
    try {
        stage.start(movie);
    } catch (const LoadError& error) {
        // Only a LoadError from start() gets the movie's path put in front. Whatever window.run()
        // throws reaches main() unchanged.
        throw LoadError("cannot load " + movie.string() + ": " + error.what());
    }
    window.run(stage, audio);
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("Quenvale: sixteen escape rooms. Escape quits.", "quenvale");
    app.add_option("MOVIE", options.movie, "The first movie, in place of the whole collection");
    app.add_flag("--windowed", options.windowed, "Play in a window, not full screen");
    app.add_option("--store", options.store, "Keep saved games and settings in this folder")->type_name("DIR");
    app.add_flag("--verbose", options.verbose, "Write the debug log to standard error");
    app.set_version_flag("--version", QUENVALE_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws a Success for --help and --version, and exit() prints the text and returns
        // 0. A real parsing error is not caught here: it goes up to main(), which prints it and
        // returns 1.
        return app.exit(request);
    }
    StreamLog log(std::cerr, options.verbose);
    play(options, log);
    return 0;
}

} // namespace
} // namespace quenvale

int main(int argc, char** argv) {
    try {
        return quenvale::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "quenvale: " << error.what() << '\n';
        return 1;
    }
}
