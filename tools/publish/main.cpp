// publish: turns the drawings and tunes of one folder into a movie. The build runs it from the top of the sources.
#include "app/movie_list.h"
#include "platform/disk.h"
#include "platform/image.h"
#include "tools/publish/publisher.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace quenvale {
namespace {

int run(int argc, char** argv) {
    std::string class_name;
    std::string folder;
    std::string output;
    std::vector<std::string> thumbnails;
    std::string cache_folder = "build/baked";
    bool draft = false;
    CLI::App app("Publishes a movie.", "publish");
    app.add_option("CLASS", class_name, "The movie's class")->required();
    app.add_option("FOLDER", folder, "Its sources")->required();
    app.add_option("MOVIE", output, "The file to write")->required();
    app.add_option("THUMBNAIL", thumbnails, "Where to write its thumbnail");
    app.add_option("--cache", cache_folder, "Where baked pictures are kept between runs");
    app.add_flag("--draft", draft, "Leave out what is not drawn yet, in place of stopping");
    // On bad arguments or a request for help this macro returns from run with the parser's own
    // exit code, so nothing below it happens.
    CLI11_PARSE(app, argc, argv);

    const std::vector<MovieClass> classes = movie_classes();
    const auto movie_class = std::ranges::find(classes, class_name, &MovieClass::name);
    if (movie_class == classes.end()) {
        throw std::runtime_error("there is no movie class '" + class_name + "'");
    }
    // The shared art's path is relative, like the default cache folder, so both depend on the
    // directory that the program starts in.
    Sources sources{.folder = folder, .shared_art = "art"};
    // Without --draft, `tolerate` keeps its default; with it, each lack becomes a line on the
    // error stream.
    if (draft) {
        sources.tolerate = [](const std::string& lack) { std::cerr << "not yet: " << lack << '\n'; };
    }
    const Cache cache(cache_folder);
    const std::string movie = pack_movie(publish_movie(*movie_class, sources, cache));
    // Movie and thumbnail are both complete in memory before the first file is replaced, so a
    // drawing or tune that fails leaves the earlier outputs as they were. The thumbnail is made
    // once, however many paths want it, and not at all when there are none.
    const std::string thumbnail = thumbnails.empty() ? "" : publish_thumbnail(*movie_class, sources, cache);
    for (const std::string& path : thumbnails) {
        replace_file(path, thumbnail);
    }
    replace_file(output, movie);
    return 0;
}

} // namespace
} // namespace quenvale

int main(int argc, char** argv) {
    quenvale::reuse_image_memory();
    // Any standard exception ends here as one line on the error stream and exit status 1, which
    // tells the build that the step failed.
    try {
        return quenvale::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "publish: " << error.what() << '\n';
        return 1;
    }
}
