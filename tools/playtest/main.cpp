// playtest: plays a published movie without a window. For tests and authors; it is no part of the game.
#include "app/movie_list.h"
#include "platform/file_stores.h"
#include "tools/playtest/checks.h"
#include "tools/playtest/script.h"
#include "tools/playtest/sheet.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace quenvale {
namespace {

// Parses the options and does one of four jobs, in this order of precedence: pictures, checks,
// commands from standard input, a script from a file. With --sheet given, --check has no effect.
// Failures leave as exceptions, which main turns into exit code 1.
int run(int argc, char** argv) {
    std::string movie;
    std::string script;
    std::string store;
    std::string sheet;
    Names screens;
    bool check = false;
    bool verbose = false;
    unsigned first_seed = 1;
    unsigned seeds = 5;
    int inputs = 600;
    CLI::App app("Plays a published movie without a window.", "playtest");
    app.add_option("MOVIE", movie)->required();
    app.add_option("SCRIPT", script, "Commands, one a line; from standard input when there is none");
    app.add_option("--store", store, "Keep saved games in this folder")->type_name("DIR");
    app.add_option("--sheet", sheet, "Write pictures of the room into this folder")->type_name("DIR");
    app.add_option("--screens", screens, "Picture only these");
    app.add_flag("--check", check, "Explore the room, play SCRIPT twice, and finish it after random play");
    app.add_option("--first-seed", first_seed, "Of the random plays");
    app.add_option("--seeds", seeds, "How many random plays");
    app.add_option("--inputs", inputs, "In each random play");
    app.add_flag("--verbose", verbose, "Write the debug log to standard error");
    // The macro returns from run by itself on --help or a wrong option, before anything is opened.
    CLI11_PARSE(app, argc, argv);

    // The log, stores and adverts are declared before the players that refer to them and so
    // outlive them.
    StreamLog log(std::cerr, verbose);
    FileStores stores(store, log);
    HouseAdverts adverts(store.empty() ? AdSettings{} : read_ad_settings(store + "/settings.json", log));
    // Each call makes a fresh player, so no check starts from what another has left behind.
    // Without a store folder it gets a null pointer and falls back on its own memory store.
    const auto start = [&] {
        return std::make_unique<Player>(
            movie, movie_classes(),
            Player::Options{.stores = store.empty() ? nullptr : &stores, .adverts = &adverts, .verbose = verbose});
    };
    if (!sheet.empty()) {
        write_sheets(*start(), sheet, screens);
    } else if (check) {
        check_exploration(*start());
        if (!script.empty()) {
            check_walkthrough(*start(), script);
        }
        // The defaults play seeds 1 to 5. To repeat a failure with seed 3 alone, pass --first-seed
        // 3 --seeds 1 and the same --inputs.
        for (unsigned seed = first_seed; seed < first_seed + seeds; ++seed) {
            check_random_play(*start(), seed, inputs);
        }
        std::cout << movie << ": all checks hold\n";
    } else if (script.empty()) {
        run_script(*start(), std::cin, std::cout);
    } else {
        std::istringstream lines(read_file(script));
        run_script(*start(), lines, std::cout);
    }
    return 0;
}

} // namespace
} // namespace quenvale

int main(int argc, char** argv) {
    try {
        return quenvale::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
